#pragma once

#include "model/mconst.h"

#include <QString>
#include <QVariant>

#include <array>

class Team;

// One roster slot or one coach of a team. Every setter marks the player dirty.
// Counters move only through the journal (Journal::AddTopic / RemoveTopic).
class Player
{
public:
    Player& object() { return *this; }
    void Init(::Team* parent);
    void Term() { parent_ = nullptr; }
    ::Team* Parent() const { return parent_; }

    int UniformNumber() const { return uniformNumber_; }
    // The player's recorded entries take the new number with him. While he has
    // entries, a number they could not be credited back under (none, or below
    // 0; for a coach any other) is refused with error 5 and changes nothing.
    void SetUniformNumber(int value);
    // Raises error 5 when another roster player of the team wears value and
    // either of them has recorded entries: saving would then move them.
    void CheckMayShareNumber(int value) const;
    QString UniformNumberString() const;
    QString Position() const { return position_; }
    void SetPosition(const QString& value);
    QString PositionString() const;
    QString PlayTime() const { return playTime_; }
    void SetPlayTime(const QString& value);
    // Minutes and seconds of PlayTime; "DNP" for 00:00 once the game is over.
    QString PlayTimeString() const;
    QString LenovoStats() const { return lenovoStats_; }
    void SetLenovoStats(const QString& value);
    QString LenovoStatsString() const;
    bool IsRegisted() const { return uniformNumber_ != PersonNumber::None; }
    QString Name() const { return name_; }
    void SetName(const QString& value);
    QString NumberNameString() const;
    bool IsCaptain() const { return isCaptain_; }
    void SetIsCaptain(bool value);
    bool IsStartingMember() const { return isStartingMember_; }
    // Also puts the player on court or on the bench.
    void SetIsStartingMember(bool value);
    // On court now. Every read recomputes LenovoStats of all roster players of
    // both teams through its setter (so every read marks them dirty).
    bool IsPlayIn();
    void SetIsPlayIn(bool value);
    bool GetTimeOut() const { return getTimeOut_; }
    void SetGetTimeOut(bool value);
    int GetDeffenceStyle() const { return getDeffenceStyle_; }
    void SetGetDeffenceStyle(int value);

    int TwoPointShotTCount() const { return TopicCount(TopicTypeCode::TwoPointShotT); }
    int TwoPointShotCount() const { return TopicCount(TopicTypeCode::TwoPointShot); }
    int TwoPointShotScore() const;
    int TreePointShotTCount() const { return TopicCount(TopicTypeCode::TreePointShotT); }
    int TreePointShotCount() const { return TopicCount(TopicTypeCode::TreePointShot); }
    int TreePointShotScore() const;
    int FreeThrowTCount() const { return TopicCount(TopicTypeCode::FreeThrowT); }
    int FreeThrowCount() const { return TopicCount(TopicTypeCode::FreeThrow); }
    int FreeThrowScore() const { return FreeThrowCount(); }
    int OffReboundCount() const { return TopicCount(TopicTypeCode::OffRebound); }
    int DefReboundCount() const { return TopicCount(TopicTypeCode::DefRebound); }
    int AssistCount() const { return TopicCount(TopicTypeCode::Assist); }
    int SteelCount() const { return TopicCount(TopicTypeCode::Steel); }
    int TurnOverCount() const { return TopicCount(TopicTypeCode::TurnOver); }
    int BlockShotCount() const { return TopicCount(TopicTypeCode::BlockShot); }
    int FoulCount() const { return TopicCount(TopicTypeCode::Foul); }
    int DeffenceCount() const { return TopicCount(TopicTypeCode::Deffence); }
    int TimeOutCount() const { return TopicCount(TopicTypeCode::TimeOut); }

    // Types outside 1 to 18 read 0; writing one does nothing.
    int TopicCount(int type) const;
    void SetTopicCount(int type, int value);
    // Foul slots 1 to 5; any other slot raises out of range.
    QString FoulType(int slot) const;
    void SetFoulType(int slot, const QString& kind);
    bool IsThownOut() const;
    int TotalScore() const;

    void TwoPointShotT();
    void TwoPointShot();
    void TreePointShotT();
    void TreePointShot();
    void FreeThrowT();
    void FreeThrow();
    void OffRebound();
    void DefRebound();
    void Assist();
    void Steel();
    void TurnOver();
    void BlockShot();
    // Records the next foul with its counting text; nothing after the fifth.
    void Foul(const QString& kind);
    void PlayIn();
    void PlayOut();

    // Roster check of one slot: a line ending in CR LF, or empty text.
    QString Validate(int slot) const;
    void ClearResult();
    // Refused like clearing the number while the player has entries.
    void Clear();
    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

private:
    void CheckKeepsEntries(int value, const char* source) const;
    void AddOwnTopic(int type, const QVariant& param1 = {}, const QVariant& param2 = {});
    void CountFoulKinds();
    void MarkDirty() { dirty_ = true; }

    ::Team* parent_ = nullptr;
    bool dirty_ = false;
    int uniformNumber_ = PersonNumber::None;
    QString position_;
    QString name_;
    QString playTime_;
    QString lenovoStats_;
    bool isCaptain_ = false;
    bool isStartingMember_ = false;
    bool isPlayIn_ = false;
    bool getTimeOut_ = false;
    int getDeffenceStyle_ = 0;
    std::array<int, TopicTypeCode::Max> topicCount_{};
    std::array<QString, FoulSlotCount> foulType_;
    int ucFoulCount_ = 0;
    int fightingFoulCount_ = 0;
};
