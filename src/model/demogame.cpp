/*
 * Builds a demonstration game by driving the model's own calls: title and rules first, then for
 * each team its names, time-outs, roster and a script of events. FillSampleTeam puts the period
 * and clock on the game, finds the person through ScriptPerson and hands the action to Record, so
 * points and fouls are not written directly but come from calls on the players. Order matters:
 * scripts name players by uniform number, so the roster has to be set before the replay.
 */
#include "model/demogame.h"

#include "model/game.h"
#include "model/modelerror.h"

#include <QStringList>

namespace {

// Index 0 of both time-out arrays belongs to slot 1, and index 0 of script to period 1.
struct SampleTeam {
    const char16_t* name;
    const char16_t* coach;
    const char16_t* aCoach;
    qint16 timeOutted[TimeOutSlotCount];
    qint16 anElapsedTime[TimeOutSlotCount];
    // Periods 1 to 6: "m:ss person action" entries separated by ";". The
    // person is a uniform number, HC or AC; the action IN, 2P, 3P, FT or a foul code.
    const char* script[6];
};

// Entries are replayed as written, not sorted by clock: in the second team's period 2, 0:22
// follows 1:20. A script must not end in ";", as the empty entry after it would have no person or
// action to read.
const SampleTeam kSampleTeams[2] = {
    {u"東西クラブ", u"東", u"西", {0, 2, 3, 0, 0, 6, 0}, {2, 2, 3, 4, 10, 2, 0},
     {"0:05 5 IN; 0:10 8 IN; 0:15 5 2P; 0:20 8 2P; 0:25 9 2P; 0:30 4 2P; 0:35 13 2P; 0:40 4 P2; 0:45 5 P;"
      " 0:50 8 P; 0:55 9 2P; 1:00 12 3P; 1:05 13 2P; 1:08 7 U2; 1:10 4 U2",
      "0:05 13 IN; 0:10 8 2P; 0:15 13 2P; 0:20 6 2P; 0:25 6 FT; 0:30 7 2P; 0:35 4 2P; 0:40 4 2P; 0:45 8 2P;"
      " 0:50 12 2P; 0:55 5 P; 1:00 6 PC; 1:05 8 P1; 1:10 9 P2; 1:15 9 P; 1:20 11 P; 1:25 13 P; 1:30 7 2P;"
      " 1:35 6 FT; 1:45 HC C2; 1:55 AC B2",
      "0:05 4 2P; 0:10 12 2P; 0:15 4 2P; 0:20 12 2P; 0:25 7 2P; 0:30 9 2P; 0:35 4 FT; 0:40 4 FT; 0:45 5 P2;"
      " 0:50 9 T1; 0:55 11 P; 1:00 13 P1; 1:05 13 P3; 1:10 9 2P; 1:15 12 2P; 1:20 12 2P; 1:45 AC B2",
      "0:10 12 2P; 0:15 12 2P; 0:20 7 2P; 0:25 7 FT; 0:30 11 2P; 0:35 11 FT; 0:40 9 2P; 0:45 13 2P;"
      " 0:50 11 P2; 0:55 8 2P; 1:00 8 2P; 1:05 9 3P",
      "0:05 12 2P; 0:10 13 2P; 0:15 9 2P; 0:20 4 FT; 0:25 13 U2; 0:30 10 FT",
      "0:05 8 2P; 0:10 7 2P; 0:15 7 FT; 0:20 13 FT; 0:25 13 FT; 0:30 13 P; 0:35 4 2P"}},
    {u"南北大学", u"南", u"北", {1, 0, 3, 4, 0, 0, 7}, {1, 0, 3, 5, 10, 0, 3},
     {"0:05 6 FT; 0:06 9 2P; 0:07 4 2P; 0:08 5 2P; 0:09 10 2P; 0:40 4 P2; 0:43 5 IN; 0:45 5 P; 0:49 8 IN;"
      " 0:50 8 P; 1:10 4 2P; 1:11 4 FT; 1:12 10 2P; 1:13 10 2P",
      "0:05 5 2P; 0:06 6 3P; 0:07 4 2P; 0:08 9 2P; 0:55 5 P; 1:00 6 PC; 1:05 8 P1; 1:10 9 P2; 1:15 9 P;"
      " 1:20 11 P; 0:22 13 IN; 1:25 13 P; 2:09 7 2P; 2:10 4 2P; 2:11 4 2P; 2:12 6 2P",
      "0:05 15 FT; 0:06 15 FT; 0:07 5 2P; 0:08 4 2P; 0:09 5 FT; 0:10 5 FT; 0:11 4 3P; 0:45 5 P2; 0:50 9 T1;"
      " 0:55 11 P; 1:00 13 P1; 1:05 13 P3; 1:12 5 2P; 1:13 10 2P; 1:14 12 2P; 1:15 9 2P; 1:16 4 3P;"
      " 1:17 10 2P; 1:18 7 FT; 1:19 15 FT; 1:20 4 2P; 1:35 HC C2",
      "0:05 7 2P; 0:06 4 2P; 0:07 6 3P; 0:08 6 FT; 0:09 10 2P; 0:50 11 P2; 1:10 14 3P; 1:11 4 3P; 1:12 4 FT",
      "0:05 8 FT; 0:06 9 2P; 0:07 10 2P; 0:25 13 U2; 0:38 14 3P",
      "0:05 5 2P; 0:06 14 3P; 0:07 4 FT; 0:08 4 FT; 0:30 13 P; 0:39 4 FT"}},
};

// One row per roster slot, used for both teams. With numbers running from slot + 3, the starters
// are 4, 6, 7, 9 and 11, and 9 is the captain.
struct SampleRosterSlot {
    bool starter;
    bool captain;
};

constexpr SampleRosterSlot kSampleRosterSlots[12] = {
    {true, false}, {false, false}, {true, false},  {true, false},  {false, false}, {true, true},
    {false, false}, {true, false}, {false, false}, {false, false}, {false, false}, {false, false},
};

// Text other than HC or AC is taken as a uniform number; toInt gives 0 for anything that is not a
// number.
Player& ScriptPerson(const Team& team, const QString& person)
{
    if (person == QLatin1String("HC"))
        return team.Coach();
    if (person == QLatin1String("AC"))
        return team.ACoach();
    return Required(team.FindPlayer(person.toInt()), "FillSampleGame");
}

// Whatever is not IN, 2P, 3P or FT goes to Foul unchanged, so a new kind of action needs its own
// branch here before that fallback.
void Record(Player& player, const QString& action)
{
    if (action == QLatin1String("IN"))
        player.PlayIn();
    else if (action == QLatin1String("2P"))
        player.TwoPointShot();
    else if (action == QLatin1String("3P"))
        player.TreePointShot();
    else if (action == QLatin1String("FT"))
        player.FreeThrow();
    else
        player.Foul(action);
}

void FillSampleTeam(Game& game, int teamIndex)
{
    const SampleTeam& sample = kSampleTeams[teamIndex];
    Team& team = game.Team(teamIndex);
    team.SetName(QString::fromUtf16(sample.name));
    team.Coach().SetName(QString::fromUtf16(sample.coach));
    team.ACoach().SetName(QString::fromUtf16(sample.aCoach));
    for (int slot = 1; slot <= TimeOutSlotCount; ++slot)
        team.SetTimeOutted(slot, sample.timeOutted[slot - 1]);
    for (int slot = 1; slot <= TimeOutSlotCount; ++slot)
        team.SetAnElapsedTime(slot, sample.anElapsedTime[slot - 1]);
    // Slots 1 to 12 get the uniform numbers 4 to 15, the numbers by which the script finds its
    // players.
    for (int slot = 1; slot <= 12; ++slot) {
        SetSamplePlayer(team.Player(slot), slot + 3, SamplePlayerPosition(teamIndex, slot),
                        SamplePlayerName(teamIndex, slot), SamplePlayTime(teamIndex, slot),
                        SampleLenovoStats(teamIndex, slot), kSampleRosterSlots[slot - 1].starter,
                        kSampleRosterSlots[slot - 1].captain);
    }

    // Record passes on neither period nor time, so both have to be set on the game before each
    // entry is recorded.
    for (int period = QuarterCode::First; period <= QuarterCode::ExtraSecond; ++period) {
        game.SetQuarter(period);
        const QStringList entries = QString::fromLatin1(sample.script[period - 1]).split(QLatin1Char(';'));
        for (const QString& entry : entries) {
            // Entries after the first start with a blank; untrimmed, it would yield an empty first
            // field and shift the clock, person and action by one.
            const QStringList fields = entry.trimmed().split(QLatin1Char(' '));
            const QStringList clock = fields.at(0).split(QLatin1Char(':'));
            // The clock text is minutes and seconds, so "1:05" becomes 00:01:05.
            game.SetTimeOnQuarter(QTime(0, clock.at(0).toInt(), clock.at(1).toInt()));
            Record(ScriptPerson(team, fields.at(1)), fields.at(2));
        }
    }
}

} // namespace

void SetSamplePlayer(Player& player, int number, const QString& position, const QString& name,
                     const QString& playTime, const QString& lenovoStats, bool starter, bool captain)
{
    player.SetUniformNumber(number);
    player.SetPosition(position);
    player.SetName(name);
    player.SetPlayTime(playTime);
    player.SetLenovoStats(lenovoStats);
    player.SetIsStartingMember(starter);
    player.SetIsCaptain(captain);
}

void FillSampleGame(Game& game)
{
    game.SetTournamentTitle(QStringLiteral("第○○回総合バスケットボール選手権"));
    game.SetTournamentNo(QStringLiteral("A-4"));
    game.SetTournamentDate(QDate::fromString(QStringLiteral("2004/11/08"), QStringLiteral("yyyy/MM/dd")));
    game.SetTournamentTimeString(QStringLiteral("13:00"));
    game.SetTournamentPlace(QStringLiteral("○○市総合スポーツセンター"));
    GameSetting& setting = game.Setting();
    setting.SetQuarterMinutes(5);
    setting.SetShotClockSecond(24);
    setting.SetTeamFoulMax(5);
    setting.SetPlayerFoulMax(5);

    // The first team is replayed through all six periods before the second starts again at period
    // 1, so the events of the two teams are not interleaved by time.
    FillSampleTeam(game, 0);
    FillSampleTeam(game, 1);
    // The replay leaves the game in the second overtime; these two steps take it through GameOver
    // and leave it in Practice.
    game.SetQuarter(QuarterCode::GameOver);
    game.SetQuarter(QuarterCode::Practice);
    // Has to stay last, since a setter called after it could mark the game as changed again.
    game.ClearDirty();
}

void FillSampleGame() { FillSampleGame(CurrentGame()); }
