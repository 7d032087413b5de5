#pragma once

#include "model/mconst.h"
#include "model/player.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class Game;

// One side of the game: name, coaches, 18 roster slots, the five on court,
// score and team fouls by period, seven charged time-out slots.
class Team
{
public:
    Team();
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void Init(Game* parent, int teamIndex, const QString& teamChar);
    void Term();
    Game* Parent() const { return parent_; }
    int TeamIndex() const { return teamIndex_; }
    QString TeamChar() const { return teamChar_; }
    QString TeamWideChar() const;
    QString Name() const { return name_; }
    void SetName(const QString& value);
    ::Player& Coach() const { return *coach_; }
    ::Player& ACoach() const { return *aCoach_; }
    // Never set: always none.
    ::Player* GetTimeOut() const { return nullptr; }
    ::Player* GetDeffenceStyle() const { return nullptr; }
    // Roster slot 1 to 18; any other slot raises out of range.
    ::Player& Player(int slot) const;
    // On-court place 1 to 5; any other index raises out of range.
    ::Player& GameMember(int index) const;
    // Time-out slots 1 to 7; any other slot raises out of range.
    qint16 TimeOutted(int slot) const;
    void SetTimeOutted(int slot, qint16 value);
    qint16 AnElapsedTime(int slot) const;
    void SetAnElapsedTime(int slot, qint16 value);

    // Records the style chosen in this team's defence selector (index 0 or 1).
    void Deffence(qint16 index);
    // Takes the next free time-out slot of the half or overtime, or refuses.
    void TimeOut();
    bool CanCurrentQuarterTimeOut() const;
    // Substitution: does nothing unless outNumber is on court and inNumber is on the roster.
    void MemberChange(int outNumber, int inNumber);

    // Quarters 0 to 7; any other quarter raises out of range.
    int QuarterScore(int quarter) const;
    void SetQuarterScore(int quarter, int value);
    int ExtraQuarterTotalScore() const;
    int CurrentQuarterScore() const;
    void SetCurrentQuarterScore(int value);
    int QuarterFoulCount(int quarter) const;
    void SetQuarterFoulCount(int quarter, int value);
    int CurrentQuarterFoulCount() const;
    void SetCurrentQuarterFoulCount(int value);
    int OrOver4QuarterFoulCount() const;

    // Records an entry of this team in the game's current period and clock reading.
    void AddTopic(int number, int type, const QVariant& param1, const QVariant& param2);
    int FFoulCoachesAddTopic(int number, int type, const QVariant& param1, const QVariant& param2);
    void TimeOutAddTopic(int number, int type, const QVariant& param1, const QVariant& param2);
    void DeffenceStyleAddTopic(int number, int type, const QVariant& param1, const QVariant& param2);

    // Periods 1 to 6.
    int TotalScore() const;
    // First roster slot holding that number (coaches are not searched), or null.
    ::Player* FindPlayer(int uniformNumber) const;
    int CaptainIndex() const;
    void SetCaptainIndex(int slot);
    void ApplyStartingMember();
    // Roster check: empty text, or the heading and its lines, CR LF ended.
    QString Validate();

    void ClearResult();
    void Clear();
    // The team, its roster players and both coaches.
    bool IsDirty() const;
    void ClearDirty();

private:
    void ResetTeamCounters();
    static void CheckQuarter(int quarter);
    void MarkDirty() { dirty_ = true; }

    Game* parent_ = nullptr;
    bool dirty_ = false;
    int teamIndex_ = 0;
    QString teamChar_;
    QString name_;
    std::unique_ptr<::Player> coach_;
    std::unique_ptr<::Player> aCoach_;
    std::vector<std::unique_ptr<::Player>> roster_;
    std::array<::Player*, GameMemberCount> gameMember_{};
    std::array<int, TimeOutSlotCount> anElapsedTime_{};
    std::array<qint16, TimeOutSlotCount> timeOutted_{};
    std::array<int, QuarterCode::Count> quarterScore_{};
    std::array<int, QuarterCode::Count> quarterFoulCount_{};
};
