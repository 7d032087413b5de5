/*
 * Starts the main game and compares its recorded demonstration match with fixed figures, first
 * period by period and then as totals, entry kinds, fouls, rosters and court. The fixture starts
 * the game before each test and ends it afterwards, so tests share no changes. The figures depend
 * on each other: a changed entry in the demonstration script can shift a period row, the running
 * scores and the count by kind together.
 */
#include "model/demogame.h"
#include "model/game.h"
#include "model/startup.h"
#include "util/errors.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class DemoGame : public ::testing::Test
{
protected:
    // StartMainGame hands out a reference to the current game, so this pointer is good until
    // TermGame runs in TearDown.
    void SetUp() override { game = &StartMainGame(); }
    void TearDown() override { TermGame(); }
    Game* game = nullptr;
};

struct PeriodFigures {
    int quarter;
    int entriesA;
    int entriesB;
    int pointsA;
    int pointsB;
    int foulsA;
    int foulsB;
};

class DemoGamePeriods : public DemoGame, public ::testing::WithParamInterface<PeriodFigures> {};

TEST_P(DemoGamePeriods, EntriesPointsAndTeamFouls)
{
    const PeriodFigures& p = GetParam();
    const Journal& journal = game->Journal();
    // Must hold before the loop, which takes the first entriesA entries for team 0 and the rest
    // for team 1. In period 1 that is entries 1 to 15 and 16 to 29.
    ASSERT_EQ(journal.TopicCount(p.quarter), p.entriesA + p.entriesB);
    // Team A's whole script runs first, so its entries lead every period.
    for (int i = 1; i <= journal.TopicCount(p.quarter); ++i)
        EXPECT_EQ(journal.Topic(p.quarter, i).TeamIndex(), i <= p.entriesA ? 0 : 1) << "entry " << i;
    EXPECT_EQ(game->Team(0).QuarterScore(p.quarter), p.pointsA);
    EXPECT_EQ(game->Team(1).QuarterScore(p.quarter), p.pointsB);
    EXPECT_EQ(game->Team(0).QuarterFoulCount(p.quarter), p.foulsA);
    EXPECT_EQ(game->Team(1).QuarterFoulCount(p.quarter), p.foulsB);
}

// The rows must agree with the totals tested below: entries add up to 78 for A and 72 for B, 150
// together, and points to 95 and 94.
INSTANTIATE_TEST_SUITE_P(Periods, DemoGamePeriods,
                         ::testing::Values(PeriodFigures{1, 15, 14, 17, 16, 5, 3}, PeriodFigures{2, 21, 16, 20, 17, 8, 7},
                                           PeriodFigures{3, 17, 22, 20, 28, 5, 6}, PeriodFigures{4, 12, 9, 21, 17, 1, 1},
                                           PeriodFigures{5, 6, 5, 8, 8, 1, 1}, PeriodFigures{6, 7, 6, 9, 8, 1, 1}));

// Adds periods 1 to lastQuarter inclusive and leaves out period 0. For team A, 17 + 20 + 20 + 21
// gives 78 through period 4, and 8 more gives 86 through period 5.
int ScoreThrough(const Team& team, int lastQuarter)
{
    int sum = 0;
    for (int q = 1; q <= lastQuarter; ++q)
        sum += team.QuarterScore(q);
    return sum;
}

TEST_F(DemoGame, EndsNinetyFiveToNinetyFourAfterTwoOvertimes)
{
    const Team& a = game->Team(0);
    const Team& b = game->Team(1);
    EXPECT_EQ(a.TotalScore(), 95);
    EXPECT_EQ(b.TotalScore(), 94);
    EXPECT_EQ(ScoreThrough(a, 4), 78);
    EXPECT_EQ(ScoreThrough(b, 4), 78);
    EXPECT_EQ(ScoreThrough(a, 5), 86);
    EXPECT_EQ(ScoreThrough(b, 5), 86);
    // Periods 5 and 6 give 8 + 9 = 17. The foul figure below it also takes in period 4, hence 1 +
    // 1 + 1 = 3.
    EXPECT_EQ(a.ExtraQuarterTotalScore(), 17);
    EXPECT_EQ(a.OrOver4QuarterFoulCount(), 3);
    EXPECT_EQ(b.OrOver4QuarterFoulCount(), 3);
    EXPECT_EQ(game->Journal().TopicCount(0), 0);
    EXPECT_EQ(game->Journal().TopicCount(7), 0);
}

TEST_F(DemoGame, HoldsOneHundredFiftyEntriesOfFiveKinds)
{
    std::map<int, int> byType;
    int coachFouls = 0;
    const Journal& journal = game->Journal();
    for (int q = 0; q < 8; ++q) {
        for (int i = 1; i <= journal.TopicCount(q); ++i) {
            const JournalTopic& t = journal.Topic(q, i);
            ++byType[t.TopicType()];
            // -1 marks a slot without a number, so coaches are told apart by numbers below it.
            coachFouls += t.PlayerUniformNumber() < -1 ? 1 : 0;
        }
    }
    // Compares the whole map, so an entry of a type not listed here fails the test even if the
    // listed counts are right.
    EXPECT_EQ(byType, (std::map<int, int>{{2, 67}, {4, 10}, {6, 25}, {13, 42}, {14, 6}}));
    EXPECT_EQ(coachFouls, 4);
}

TEST_F(DemoGame, StandsCleanInPracticeWithTheTournament)
{
    // Has to come before the IsPlayIn call at the end of this test, which makes the game dirty
    // merely by being read.
    EXPECT_FALSE(game->IsDirty());
    EXPECT_EQ(game->Quarter(), 0);
    EXPECT_EQ(game->TimeOnQuarter(), QTime(0, 0, 39));
    EXPECT_EQ(game->FullName(), QStringLiteral("第○○回総合バスケットボール選手権 A-4"));
    EXPECT_EQ(game->TournamentDateTimeString(), QStringLiteral("2004 年 11 月 08 日13:00"));
    EXPECT_EQ(game->TournamentPlace(), QStringLiteral("○○市総合スポーツセンター"));
    EXPECT_EQ(game->Setting().QuarterMinutes(), 5);
    EXPECT_EQ(game->Team(0).Name(), QStringLiteral("東西クラブ"));
    EXPECT_EQ(game->Team(1).ACoach().Name(), QStringLiteral("北"));
    EXPECT_EQ(game->Team(1).TimeOutted(7), 7);
    EXPECT_EQ(game->Team(1).AnElapsedTime(4), 5);
    EXPECT_EQ(&CurrentGame(), game);
    // A players grid's first redraw reads IsPlayIn, which rewrites LenovoStats.
    game->Team(0).Player(1).IsPlayIn();
    EXPECT_TRUE(game->IsDirty());
}

TEST_F(DemoGame, OnlyNumberThirteenOfEachTeamIsOut)
{
    for (int t = 0; t < 2; ++t) {
        const Team& team = game->Team(t);
        EXPECT_FALSE(team.Coach().IsThownOut());
        EXPECT_FALSE(team.ACoach().IsThownOut());
        for (int slot = 1; slot <= 18; ++slot) {
            const Player& player = team.Player(slot);
            // Checks both directions: number 13 must be out, and every other slot, including those
            // without a number, must not be.
            EXPECT_EQ(player.IsThownOut(), player.UniformNumber() == 13) << "team " << t << " slot " << slot;
        }
        EXPECT_EQ(team.FindPlayer(13)->FoulCount(), 5);
    }
    const Player& a13 = *game->Team(0).FindPlayer(13);
    const QStringList kinds{a13.FoulType(1), a13.FoulType(2), a13.FoulType(3), a13.FoulType(4), a13.FoulType(5)};
    EXPECT_EQ(kinds, (QStringList{"P", "P1", "P3", "U2", "P"}));
    const Journal& journal = game->Journal();
    // Find returns a position within period 6, so Topic has to be asked for the same period.
    const JournalTopic& fifth = journal.Topic(6, journal.Find(0, 6, 13, 13, 1));
    EXPECT_EQ(TopicParamText(fifth.TopicParam2()), QStringLiteral("  ファウルアウト"));
}

TEST_F(DemoGame, RostersAndCourt)
{
    for (int t = 0; t < 2; ++t) {
        Team& team = game->Team(t);
        // Compares addresses, not values: a court place must refer to the roster's own Player
        // object, so that what is recorded through one shows in the other.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(&team.GameMember(i), &team.Player(i));
        EXPECT_EQ(team.GameMember(1).UniformNumber(), 4);
        EXPECT_EQ(team.CaptainIndex(), 6);
        QList<int> onCourt;
        for (int slot = 1; slot <= 18; ++slot) {
            if (team.Player(slot).IsPlayIn())
                onCourt << team.Player(slot).UniformNumber();
        }
        // Eight numbers pass IsPlayIn although the court has five places, so it must not be used
        // to tell who is on court now.
        EXPECT_EQ(onCourt, (QList<int>{4, 5, 6, 7, 8, 9, 11, 13}));
        EXPECT_EQ(team.Player(13).UniformNumber(), -1);
    }
    EXPECT_EQ(game->Journal().FindFirstQuarter(0, 13, 2), 1);
    EXPECT_EQ(game->Journal().FindFirstQuarter(1, 14, 4), 4);
}

TEST(StartUp, StartingAgainGivesAFreshDemonstrationGame)
{
    Game& first = StartMainGame();
    // The demonstration game stands in period 0, so this shot is entered there. After the second
    // start that period must be empty and the score 95 again.
    first.Team(0).Player(1).TwoPointShot();
    Game& second = StartMainGame();
    EXPECT_EQ(&CurrentGame(), &second);
    EXPECT_EQ(second.Journal().TopicCount(0), 0);
    EXPECT_EQ(second.Team(0).TotalScore(), 95);
    // This test has no fixture to end the game for it.
    TermGame();
}

} // namespace
