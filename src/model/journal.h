#pragma once

#include "model/journaltopic.h"
#include "model/mconst.h"

#include <QString>
#include <QTime>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class Game;
class Player;
class Team;

// The person an entry of that team and number is credited to by the rules of
// adding: -3 and -2 the coaches, 0 or more the first roster slot holding the
// number, anything else nobody.
Player* FindTopicPerson(const Team& team, int number);

// The recorded events of a game, one ordered list per period 0 to 7.
// Positions count from 1. Adding and removing entries is the only road by
// which counters, period scores and team fouls move.
class Journal
{
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Init(Game* parent);
    void Term();
    Game* Parent() const { return parent_; }

    int TopicCount(int quarter) const;
    JournalTopic& Topic(int quarter, int index) const;
    // Entry of that index in the game's current period.
    JournalTopic& CurrentQuarterTopic(int index) const;

    // Appends an entry to the quarter's list and moves the person's counters,
    // the team's period score and team fouls, then raises JournalAfterInsert.
    // A bad quarter or team index, a foul with no slot to fill (a sixth), or a count that
    // would overflow raises KorvexError before anything changes.
    void AddTopic(int quarter, const QTime& time, int teamIndex, const QString& teamChar,
                  int number, int type, const QVariant& param1, const QVariant& param2);
    // Removes the entry at index (1-based) and undoes its effects; index 0 or an
    // empty list does nothing. Raises JournalAfterDelete.
    void RemoveTopic(int quarter, int index);
    // The undo: removes the last entry of the game's current period, if any.
    void RemoveLastTopic();
    // First matching position at or after startIndex in that period, or -1.
    int Find(int teamIndex, int quarter, int number, int type, int startIndex) const;
    // First period 1 to 6 holding a matching entry, or -1.
    int FindFirstQuarter(int teamIndex, int number, int type) const;

    // Entries credited to that person, in every period.
    int TopicCountOf(const Player& person) const;
    // Gives every entry credited to that person the new number.
    void RenumberTopicsOf(const Player& person, int number);

    void ClearResult();
    void Clear();
    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

private:
    using TopicList = std::vector<std::unique_ptr<JournalTopic>>;

    const TopicList& List(int quarter) const;
    TopicList& List(int quarter);
    void TermAllTopics();
    int FoulSlotOfRemoved(const JournalTopic& removed, int quarter, int index, int foulCount) const;

    Game* parent_ = nullptr;
    bool dirty_ = false;
    std::array<TopicList, QuarterCode::Count> lists_;
};
