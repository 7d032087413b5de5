/*
 * Exercises the game model through its public calls: defaults of a new game, the step from period
 * to period, the clock, the unsaved-changes flag, the two ways of resetting, journal texts and
 * roster checks. The tests share the fixture's game and reach its two teams through A() and B().
 * Many set the period and clock first, record something through a player, team or coach, then read
 * it back from the game, team or journal. Where the flag is checked after a setup step, ClearDirty
 * comes between, because the setup may mark the game itself.
 */
#include "model/game.h"
#include "model/support/modelfixture.h"
#include "util/errors.h"

#include <gtest/gtest.h>

namespace {

using GameRecord = ModelTest;

TEST_F(GameRecord, NewGameIsCleanWithTodayAndDefaults)
{
    EXPECT_FALSE(game.IsDirty());
    EXPECT_EQ(game.TournamentDate(), QDate::currentDate());
    EXPECT_EQ(game.Quarter(), 0);
    EXPECT_EQ(game.QuarterString(), QStringLiteral("練習"));
    const GameSetting& s = game.Setting();
    EXPECT_EQ(s.QuarterMinutes(), 7);
    EXPECT_EQ(s.ShotClockSecond(), 24);
    EXPECT_EQ(s.TeamFoulMax(), 5);
    EXPECT_EQ(s.PlayerFoulMax(), 5);
    EXPECT_EQ(s.CoachFoulMax(), 3);
    EXPECT_EQ(A().TeamChar(), QStringLiteral("A"));
    EXPECT_EQ(B().TeamChar(), QStringLiteral("B"));
    // Only 0 and 1 select a team; the neighbours on both sides throw and are not clamped.
    EXPECT_THROW(game.Team(2), KorvexError);
    EXPECT_THROW(game.Team(-1), KorvexError);
}

TEST_F(GameRecord, FileNameDefaultsFromTitleAndNumber)
{
    EXPECT_EQ(game.FullName(), QStringLiteral("無名大会 X-0"));
    game.SetTournamentTitle(QStringLiteral("県大会"));
    // With a title but no number, the file name is the title and a bare space. The X-0 placeholder
    // shown by FullName above does not enter it.
    EXPECT_EQ(game.FileName(), QStringLiteral("県大会 "));
    game.SetTournamentNo(QStringLiteral("B-1"));
    EXPECT_EQ(game.FullName(), QStringLiteral("県大会 B-1"));
}

TEST_F(GameRecord, DateTimeStringPadsTheDateAndJoinsTheTime)
{
    game.SetTournamentDate(QDate(2004, 11, 8));
    game.SetTournamentTimeString(QStringLiteral("10:00"));
    // The 8th is padded to 08, and the time text follows the date with no space between.
    EXPECT_EQ(game.TournamentDateTimeString(), QStringLiteral("2004 年 11 月 08 日10:00"));
}

struct NextCase {
    int from;
    bool tied;
    int to;
};

class NextQuarterRule : public ModelTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextQuarterRule, AdvancesByTheScore)
{
    game.SetQuarter(GetParam().from);
    // The points go into different periods, so the rule has to compare totals: 10 against 10 is a
    // tie, 10 against 9 is not.
    A().SetQuarterScore(1, 10);
    B().SetQuarterScore(2, GetParam().tied ? 10 : 9);
    game.NextQuarter();
    EXPECT_EQ(game.Quarter(), GetParam().to);
}

// The score starts to matter after period 4. A tie there leads to 5 and then 6, while a lead goes
// straight to 7, the end. Period 6 ends the game even when tied, and 7 stays at 7.
INSTANTIATE_TEST_SUITE_P(Periods, NextQuarterRule,
                         ::testing::Values(NextCase{0, false, 1}, NextCase{1, false, 2}, NextCase{3, true, 4},
                                           NextCase{4, true, 5}, NextCase{4, false, 7}, NextCase{5, true, 6},
                                           NextCase{5, false, 7}, NextCase{6, true, 7}, NextCase{6, false, 7},
                                           NextCase{7, true, 7}));

TEST_F(GameRecord, NextQuarterAtTheEndLeavesACleanGameClean)
{
    game.SetQuarter(7);
    game.ClearDirty();
    game.NextQuarter();
    EXPECT_EQ(game.Quarter(), 7);
    EXPECT_FALSE(game.IsDirty());
    // The counterpart: from period 3 the step really changes the game, so the flag must be set.
    game.SetQuarter(3);
    game.ClearDirty();
    game.NextQuarter();
    EXPECT_TRUE(game.IsDirty());
}

TEST_F(GameRecord, ClockIsIgnoredOutsideThePeriods)
{
    // Periods 0 and 7 have no running clock. A time set there is dropped, the clock still reads
    // zero and the flag is untouched.
    for (int quarter : {0, 7}) {
        game.SetQuarter(quarter);
        game.ClearDirty();
        game.SetTimeOnQuarter(QTime(0, 3, 0));
        EXPECT_EQ(game.TimeOnQuarter(), QTime(0, 0, 0));
        EXPECT_FALSE(game.IsDirty());
    }
    game.SetQuarter(2);
    game.SetTimeOnQuarter(QTime(0, 3, 0));
    EXPECT_EQ(game.TimeOnQuarter(), QTime(0, 3, 0));
}

TEST_F(GameRecord, DirtyRules)
{
    GameSetting& s = game.Setting();
    // Seven is the value already in place. Rules mark the game only when a value really changes.
    s.SetQuarterMinutes(7);
    EXPECT_FALSE(s.IsDirty());
    EXPECT_FALSE(game.IsDirty());
    game.SetTournamentTitle(game.TournamentTitle());
    EXPECT_TRUE(game.IsDirty()); // tournament fields mark on every set
    game.ClearDirty();
    s.SetShotClockSecond(30);
    EXPECT_TRUE(game.IsDirty());
    game.ClearDirty();
    // Unlike the tournament fields, a team name set to itself leaves the game clean.
    A().SetName(A().Name());
    EXPECT_FALSE(game.IsDirty());
    B().Player(12).SetPosition(QString());
    EXPECT_TRUE(game.IsDirty());
}

TEST_F(GameRecord, ExtraQuarterMinutesFollowTheQuarterLength)
{
    GameSetting& s = game.Setting();
    // Quarters of 5 and 7 minutes give 3 extra minutes, 8 and 10 give 5. For 12 and 4 the extra
    // period is as long as the quarter.
    for (auto [quarter, extra] : {std::pair{5, 3}, {7, 3}, {8, 5}, {10, 5}, {12, 12}, {4, 4}}) {
        s.SetQuarterMinutes(quarter);
        EXPECT_EQ(s.ExtraQuarterMinutes(), extra) << quarter;
    }
    s.Clear();
    EXPECT_EQ(s.QuarterMinutes(), 7);
    EXPECT_FALSE(s.IsDirty());
}

TEST_F(GameRecord, ClearResultKeepsRostersAndMarksDirty)
{
    game.SetTournamentTitle(QStringLiteral("決勝"));
    At(2, 4, 0);
    A().Player(1).TwoPointShot();
    A().SetTimeOutted(1, 1);
    game.ClearResult();
    // Covers all eight periods, so entries under practice and game over must go too.
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(game.Journal().TopicCount(q), 0);
    EXPECT_EQ(game.Quarter(), 0);
    EXPECT_EQ(game.TimeOnQuarter(), QTime(0, 0, 0));
    EXPECT_EQ(A().TotalScore(), 0);
    EXPECT_EQ(A().TimeOutted(1), 0);
    EXPECT_EQ(A().Player(1).TwoPointShotCount(), 0);
    EXPECT_EQ(A().Player(1).PlayTime(), QStringLiteral("0:00:00"));
    EXPECT_EQ(A().Player(1).UniformNumber(), 1);
    EXPECT_EQ(game.TournamentTitle(), QStringLiteral("決勝"));
    // Wiping results is an unsaved change to the same game, whereas Clear in the next test ends
    // clean.
    EXPECT_TRUE(game.IsDirty());
}

TEST_F(GameRecord, ClearEmptiesEverythingAndEndsClean)
{
    game.SetTournamentTitle(QStringLiteral("決勝"));
    game.Setting().SetQuarterMinutes(10);
    At(3, 1, 0);
    A().Player(2).Foul(QStringLiteral("P"));
    A().Coach().SetName(QStringLiteral("監督"));
    game.SetTeamATurnOverPoint(4);
    game.SetTeamBTurnOverPoint(6);
    game.Clear();
    EXPECT_FALSE(game.IsDirty());
    EXPECT_EQ(game.Path(), QString());
    EXPECT_EQ(game.FullName(), QStringLiteral("無名大会 X-0"));
    EXPECT_EQ(game.Setting().QuarterMinutes(), 7);
    EXPECT_EQ(game.Quarter(), 0);
    EXPECT_EQ(game.Journal().TopicCount(3), 0);
    // An emptied roster slot has number -1. The coaches return to their reserved numbers -2 and
    // -3, which journal texts show as HC and AC.
    EXPECT_EQ(A().Player(2).UniformNumber(), -1);
    EXPECT_EQ(A().Coach().Name(), QString());
    EXPECT_EQ(A().Coach().UniformNumber(), -2);
    EXPECT_EQ(A().ACoach().UniformNumber(), -3);
    // A new game starts without the last game's points after turnovers.
    EXPECT_EQ(game.TeamATurnOverPoint(), 0);
    EXPECT_EQ(game.TeamBTurnOverPoint(), 0);
}

TEST_F(GameRecord, TopicTextsOfTheJournalRow)
{
    Player& four = A().Player(4);
    At(1, 6, 10);
    four.TwoPointShot();
    A().TimeOut();
    four.Foul(QStringLiteral("P1"));
    const Journal& journal = game.Journal();
    EXPECT_EQ(journal.Topic(1, 1).ClipText(),
              QStringLiteral("06:10\tA\t4\t") + four.Name() + QStringLiteral("\t２Ｐショット成功"));
    // A team entry has the word Team in the number column and an empty name column, hence the two
    // tabs in a row.
    EXPECT_EQ(journal.Topic(1, 2).ClipText(), QStringLiteral("06:10\tA\tTeam\t\tチャージドタイムアウト（前半の１回目）"));
    EXPECT_EQ(journal.Topic(1, 3).TopicString(), QStringLiteral("ファウル（P1  1回目）"));
    // The entries follow the player to his new number.
    four.SetUniformNumber(40);
    EXPECT_EQ(journal.Topic(1, 1).PlayerName(), four.Name());
    EXPECT_EQ(journal.Topic(1, 1).PlayerUniformNumberText(), QStringLiteral("40"));
}

TEST_F(GameRecord, TopicStringTreatsEmptyAndNumberParametersAlike)
{
    JournalTopic topic;
    // Type 17 puts its parameters after the mark: the number 15 becomes text and the invalid value
    // adds nothing.
    topic.SetTopicType(17);
    topic.SetTopicParam1(QVariant(15));
    topic.SetTopicParam2(QVariant());
    EXPECT_EQ(topic.TopicString(), QStringLiteral("※15"));
    topic.SetTopicType(13);
    topic.SetTopicParam1(QString());
    EXPECT_EQ(topic.TopicString(), QStringLiteral("ファウル（）"));
    // Type 2 has a fixed text, so its parameter x must not show.
    topic.SetTopicType(2);
    topic.SetTopicParam1(QStringLiteral("x"));
    EXPECT_EQ(topic.TopicString(), QStringLiteral("２Ｐショット成功"));
    topic.SetPlayerUniformNumber(-3);
    EXPECT_EQ(topic.PlayerUniformNumberText(), QStringLiteral("AC"));
    topic.SetPlayerUniformNumber(-2);
    EXPECT_EQ(topic.PlayerUniformNumberText(), QStringLiteral("HC"));
    // Zero is a real uniform number and must not be taken for a missing one.
    topic.SetPlayerUniformNumber(0);
    EXPECT_EQ(topic.PlayerUniformNumberText(), QStringLiteral("0"));
}

TEST_F(GameRecord, CoachNamesInTheJournal)
{
    A().Coach().SetName(QStringLiteral("東"));
    A().ACoach().SetName(QStringLiteral("西"));
    At(2, 1, 45);
    A().Coach().Foul(QStringLiteral("C2"));
    A().ACoach().Foul(QStringLiteral("B2"));
    EXPECT_EQ(game.Journal().Topic(2, 1).ClipText(), QStringLiteral("01:45\tA\tHC\t東\tファウル（C2  1回目）"));
    EXPECT_EQ(game.Journal().Topic(2, 2).PlayerName(), QStringLiteral("西"));
}

TEST_F(GameRecord, ValidateJoinsBothTeams)
{
    EXPECT_EQ(game.Validate(), QString());
    // Index 0 selects nobody, because roster slots count from 1.
    A().SetCaptainIndex(0);
    B().Player(3).SetIsStartingMember(false);
    // Each team with a problem gets its own block, A before B, closed by an empty line. With
    // nothing to report the whole text is empty, as checked first.
    EXPECT_EQ(game.Validate(), QStringLiteral("Ａチーム\r\n・キャプテンが指定されていません。\r\n\r\n"
                                              "Ｂチーム\r\n・スターティングメンバーが 5 人に達していません。\r\n\r\n"));
}

} // namespace
