#pragma once

#include <QString>
#include <QTime>
#include <QVariant>

class Journal;
class Player;

// A parameter of an entry as text: empty for an empty value, the decimal text
// of a number, the text itself otherwise. Every reader of a parameter uses it,
// so an empty value and an empty text behave alike.
QString TopicParamText(const QVariant& param);

// One recorded event; its period is the journal list that holds it.
class JournalTopic
{
public:
    void Init(Journal* parent) { parent_ = parent; }
    void Term() { parent_ = nullptr; }
    Journal* Parent() const { return parent_; }

    QTime TimeOnQuarter() const { return timeOnQuarter_; }
    void SetTimeOnQuarter(const QTime& value) { timeOnQuarter_ = value; }
    int TeamIndex() const { return teamIndex_; }
    void SetTeamIndex(int value) { teamIndex_ = value; }
    QString TeamChar() const { return teamChar_; }
    void SetTeamChar(const QString& value) { teamChar_ = value; }
    int PlayerUniformNumber() const { return playerUniformNumber_; }
    QString PlayerUniformNumberText() const;
    void SetPlayerUniformNumber(int value) { playerUniformNumber_ = value; }
    // Name of the person the entry's team and number name now; empty when nobody.
    QString PlayerName() const;
    int TopicType() const { return topicType_; }
    void SetTopicType(int value) { topicType_ = value; }
    QString TopicString() const;
    QVariant TopicParam1() const { return topicParam1_; }
    void SetTopicParam1(const QVariant& value) { topicParam1_ = value; }
    QVariant TopicParam2() const { return topicParam2_; }
    void SetTopicParam2(const QVariant& value) { topicParam2_ = value; }
    // Whom the entry was credited to when it was added (null: nobody). The
    // entry keeps following that person when the person's number changes.
    Player* Person() const { return person_; }
    void SetPerson(Player* person) { person_ = person; }
    // The journal grid row: "mm:ss", team letter, number text, name, topic, TAB-separated.
    QString ClipText() const;

private:
    Journal* parent_ = nullptr;
    QTime timeOnQuarter_{0, 0, 0};
    int teamIndex_ = 0;
    QString teamChar_;
    int playerUniformNumber_ = 0;
    int topicType_ = 0;
    QVariant topicParam1_;
    QVariant topicParam2_;
    Player* person_ = nullptr;
};
