/*
 * Checks that the journal, the players' counters, the teams' period figures and the signals to
 * listeners move together when an action is recorded or removed. Recording goes through a player,
 * a team or the journal itself, and lands in the period and clock set by At unless these are
 * passed directly. Entries are addressed by period, 0 to 7, and by a position that starts at 1.
 * EventLog collects the announcements, so tests can also show that a refused call announced
 * nothing.
 */
#include "model/game.h"
#include "model/support/modelfixture.h"
#include "util/errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Recording = ModelTest;

// Pairs a recording method with the topic type it must append and the points it must add. The
// member pointer lets one test body run every recorder.
struct RecorderCase {
    const char* name;
    void (Player::*record)();
    int type;
    int points;
};

class Recorders : public ModelTest, public ::testing::WithParamInterface<RecorderCase> {};

TEST_P(Recorders, AppendCountAndScoreThenUndo)
{
    // Created before the recording, since it can only note signals sent after it is connected.
    EventLog log(game);
    Player& p = A().Player(3);
    At(2, 4, 30);
    game.ClearDirty();
    (p.*GetParam().record)();
    const Journal& journal = game.Journal();
    // Stops the test here if nothing was appended, because Topic throws for a position that does
    // not exist.
    ASSERT_EQ(journal.TopicCount(2), 1);
    const JournalTopic& t = journal.Topic(2, 1);
    EXPECT_EQ(t.TopicType(), GetParam().type);
    EXPECT_EQ(t.PlayerUniformNumber(), 3);
    EXPECT_EQ(t.TeamIndex(), 0);
    EXPECT_EQ(t.TeamChar(), QStringLiteral("A"));
    EXPECT_EQ(t.TimeOnQuarter(), QTime(0, 4, 30));
    EXPECT_FALSE(t.TopicParam1().isValid());
    EXPECT_EQ(p.TopicCount(GetParam().type), 1);
    EXPECT_EQ(A().QuarterScore(2), GetParam().points);
    EXPECT_EQ(p.TotalScore(), GetParam().points);
    EXPECT_EQ(B().TotalScore(), 0);
    EXPECT_TRUE(journal.IsDirty());
    // An insert is announced as period and position. A delete, checked below, carries the team
    // index as a third value.
    EXPECT_EQ(log.inserts, (std::vector<std::pair<int, int>>{{2, 1}}));

    // Undo works on the current period, still 2 from the call above, and must take back the count
    // and the points as well as the entry.
    game.Journal().RemoveLastTopic();
    EXPECT_EQ(journal.TopicCount(2), 0);
    EXPECT_EQ(p.TopicCount(GetParam().type), 0);
    EXPECT_EQ(A().QuarterScore(2), 0);
    EXPECT_EQ(log.deletes, (std::vector<std::tuple<int, int, int>>{{2, 1, 0}}));
}

// Only the made shots, types 2, 4 and 6, are worth points. Foul, type 13, needs a code as its
// argument and does not fit the member pointer, so other tests cover it.
INSTANTIATE_TEST_SUITE_P(
    AllRecorders, Recorders,
    ::testing::Values(RecorderCase{"TwoPointShotT", &Player::TwoPointShotT, 1, 0},
                      RecorderCase{"TwoPointShot", &Player::TwoPointShot, 2, 2},
                      RecorderCase{"TreePointShotT", &Player::TreePointShotT, 3, 0},
                      RecorderCase{"TreePointShot", &Player::TreePointShot, 4, 3},
                      RecorderCase{"FreeThrowT", &Player::FreeThrowT, 5, 0},
                      RecorderCase{"FreeThrow", &Player::FreeThrow, 6, 1},
                      RecorderCase{"OffRebound", &Player::OffRebound, 7, 0},
                      RecorderCase{"DefRebound", &Player::DefRebound, 8, 0},
                      RecorderCase{"Assist", &Player::Assist, 9, 0}, RecorderCase{"Steel", &Player::Steel, 10, 0},
                      RecorderCase{"TurnOver", &Player::TurnOver, 11, 0},
                      RecorderCase{"BlockShot", &Player::BlockShot, 12, 0},
                      RecorderCase{"PlayIn", &Player::PlayIn, 14, 0}, RecorderCase{"PlayOut", &Player::PlayOut, 15, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recording, NamedCountersReadTheirTopicType)
{
    Player& p = B().Player(1);
    At(1);
    p.TwoPointShotT(), p.TwoPointShot(), p.TreePointShotT(), p.TreePointShotT(), p.FreeThrowT(), p.FreeThrow();
    p.OffRebound(), p.DefRebound(), p.Assist(), p.Steel(), p.TurnOver(), p.BlockShot();
    EXPECT_EQ(p.TwoPointShotTCount(), 1);
    EXPECT_EQ(p.TwoPointShotScore(), 2);
    EXPECT_EQ(p.TreePointShotTCount(), 2);
    // Two missed three-pointers raise the count of attempts but give no points.
    EXPECT_EQ(p.TreePointShotScore(), 0);
    EXPECT_EQ(p.FreeThrowTCount() + p.FreeThrowScore(), 2);
    EXPECT_EQ(p.OffReboundCount() + p.DefReboundCount() + p.AssistCount(), 3);
    EXPECT_EQ(p.SteelCount() + p.TurnOverCount() + p.BlockShotCount(), 3);
    EXPECT_EQ(p.TotalScore(), 3);
    EXPECT_EQ(p.TopicCount(0), 0);
    EXPECT_EQ(p.TopicCount(19), 0);
    // Types outside 1 to 18 read as 0, and setting one is ignored without an error.
    p.SetTopicCount(19, 4);
    EXPECT_EQ(p.TopicCount(19), 0);
}

// Every type holds a different count, so a member reading a neighbour's type shows.
TEST_F(Recording, EachNamedCounterReadsItsOwnType)
{
    Player& p = A().Player(2);
    for (int type = 1; type <= 18; ++type)
        p.SetTopicCount(type, 100 + type);
    // Types 14, 15 and 18 have no entry in this table.
    const std::pair<int (Player::*)() const, int> counters[] = {
        {&Player::TwoPointShotTCount, 1}, {&Player::TwoPointShotCount, 2}, {&Player::TreePointShotTCount, 3},
        {&Player::TreePointShotCount, 4}, {&Player::FreeThrowTCount, 5},    {&Player::FreeThrowCount, 6},
        {&Player::OffReboundCount, 7},    {&Player::DefReboundCount, 8},    {&Player::AssistCount, 9},
        {&Player::SteelCount, 10},        {&Player::TurnOverCount, 11},     {&Player::BlockShotCount, 12},
        {&Player::FoulCount, 13},         {&Player::TimeOutCount, 16},      {&Player::DeffenceCount, 17},
    };
    for (const auto& [counter, type] : counters)
        EXPECT_EQ((p.*counter)(), 100 + type) << "type " << type;
    EXPECT_EQ(p.TwoPointShotScore(), 2 * 102);
    EXPECT_EQ(p.TreePointShotScore(), 3 * 104);
    EXPECT_EQ(p.FreeThrowScore(), 106);
    // 204 + 312 + 106 = 622: two points for each of 102 shots, three for each of 104, one for each
    // of 106 free throws.
    EXPECT_EQ(p.TotalScore(), 2 * 102 + 3 * 104 + 106);
}

TEST_F(Recording, PlayInAndOutMoveTheOnCourtFlag)
{
    Player& bench = A().Player(6);
    // Entries find their player by number, so the bench player gets one before he records
    // anything.
    bench.SetUniformNumber(6);
    At(1);
    bench.PlayIn();
    EXPECT_TRUE(bench.IsPlayIn());
    A().Player(1).PlayOut();
    EXPECT_FALSE(A().Player(1).IsPlayIn());
    game.Journal().RemoveLastTopic(); // undoing it does not bring the player back
    EXPECT_FALSE(A().Player(1).IsPlayIn());
}

TEST_F(Recording, OvertimeThreePointerCountsForThatPeriodOnly)
{
    At(5, 2, 0);
    A().Player(2).TreePointShot();
    EXPECT_EQ(A().QuarterScore(5), 3);
    EXPECT_EQ(A().ExtraQuarterTotalScore(), 3);
    EXPECT_EQ(A().TotalScore(), 3);
    EXPECT_EQ(A().Player(2).TreePointShotCount(), 1);
    // Checks every other period, so points booked under the wrong one cannot hide in the total.
    for (int q : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(A().QuarterScore(q), 0);
}

TEST_F(Recording, PracticeAndGameOverScoresCountForNoTotal)
{
    At(0);
    A().Player(1).TwoPointShot();
    game.SetQuarter(7);
    A().Player(1).FreeThrow();
    EXPECT_EQ(A().QuarterScore(0), 2);
    EXPECT_EQ(A().QuarterScore(7), 1);
    // The player's own total takes in all his shots, 2 + 1 = 3, while the team's total leaves out
    // periods 0 and 7 and stays 0.
    EXPECT_EQ(A().Player(1).TotalScore(), 3);
    EXPECT_EQ(A().TotalScore(), 0);
}

TEST_F(Recording, RemovingAnEarlierPeriodsShotTakesItsOwnPoints)
{
    At(2);
    A().Player(1).TwoPointShot();
    At(4);
    A().Player(1).TwoPointShot();
    // Period 4 is current while an entry of period 2 is removed. The points must leave the period
    // the entry belongs to.
    game.Journal().RemoveTopic(2, 1);
    EXPECT_EQ(A().QuarterScore(2), 0);
    EXPECT_EQ(A().QuarterScore(4), 2);
    EXPECT_EQ(A().Player(1).TwoPointShotCount(), 1);
}

TEST_F(Recording, DuplicateNumbersCountOnTheFirstSlot)
{
    // Slots 2 and 9 now share number 2. The lookup takes the lower slot both when recording and
    // when undoing, so the counts still cancel out.
    A().Player(9).SetUniformNumber(2);
    At(1);
    A().Player(9).FreeThrow();
    EXPECT_EQ(A().Player(2).FreeThrowCount(), 1);
    EXPECT_EQ(A().Player(9).FreeThrowCount(), 0);
    game.Journal().RemoveLastTopic();
    EXPECT_EQ(A().Player(2).FreeThrowCount(), 0);
}

TEST_F(Recording, TeamEntriesAreAnnouncedAndMoveNothing)
{
    EventLog log(game);
    At(3);
    // Number -1 stands for the team itself. Even a made two-pointer, type 2, then adds no points,
    // unlike a number that merely matches nobody.
    A().AddTopic(-1, 2, QVariant(), QVariant());
    EXPECT_EQ(game.Journal().TopicCount(3), 1);
    EXPECT_EQ(A().QuarterScore(3), 0);
    EXPECT_EQ(log.inserts.size(), 1u);
    game.ClearDirty();
    game.Journal().RemoveTopic(3, 1);
    EXPECT_EQ(A().QuarterScore(3), 0);
    EXPECT_TRUE(game.Journal().IsDirty());
    // Removing the entry changes the journal alone; no team figure moved, so the team stays clean.
    EXPECT_FALSE(A().IsDirty());
    EXPECT_EQ(log.deletes.size(), 1u);
}

TEST_F(Recording, EventsCarryPositionsAndListenersSeeTheUpdatedGame)
{
    int scoreSeen = -1;
    int countSeen = -1;
    // Reads the game from inside the signal. The score and the entry must already be in place when
    // it is sent, or listeners would show old figures.
    QObject::connect(&game, &Game::JournalAfterInsert, [&](int quarter, int index) {
        scoreSeen = game.Team(1).QuarterScore(quarter);
        countSeen = game.Journal().Topic(quarter, index).TopicType();
    });
    EventLog log(game);
    At(1);
    for (int i = 0; i < 4; ++i)
        B().Player(i + 1).TwoPointShot();
    // Seen at the last of four signals: 4 x 2 = 8 points, with that shot already counted.
    EXPECT_EQ(scoreSeen, 8);
    EXPECT_EQ(countSeen, 2);
    EXPECT_EQ(log.inserts.front(), std::make_pair(1, 1));
    game.Journal().RemoveTopic(1, 3);
    EXPECT_EQ(log.deletes, (std::vector<std::tuple<int, int, int>>{{1, 3, 1}}));
    // Later entries move up to close the gap, so the shot of number 4 is now at position 3.
    EXPECT_EQ(game.Journal().Topic(1, 3).PlayerUniformNumber(), 4);
    // The journal page deletes from the highest position down.
    game.Journal().RemoveTopic(1, 3);
    game.Journal().RemoveTopic(1, 1);
    EXPECT_EQ(game.Journal().TopicCount(1), 1);
    // Only the shot of number 2 is left, worth 2 points.
    EXPECT_EQ(B().QuarterScore(1), 2);
}

TEST_F(Recording, UndoTouchesOnlyTheCurrentPeriod)
{
    EventLog log(game);
    At(1);
    A().Player(1).TwoPointShot();
    At(2);
    // Period 2 is empty, so there is nothing to undo: the search does not fall back to period 1,
    // and nothing is announced.
    game.Journal().RemoveLastTopic();
    EXPECT_EQ(game.Journal().TopicCount(1), 1);
    EXPECT_TRUE(log.deletes.empty());
    // Position 0 is quietly ignored when removing, whereas -1 and positions past the end throw.
    // Topic is stricter and refuses 0 too.
    game.Journal().RemoveTopic(1, 0);
    EXPECT_EQ(game.Journal().TopicCount(1), 1);
}

TEST_F(Recording, BadPositionsAndPeriodsRaiseAndChangeNothing)
{
    At(1);
    A().Player(1).TwoPointShot();
    Journal& journal = game.Journal();
    EXPECT_THROW(journal.RemoveTopic(1, 2), KorvexError);
    EXPECT_THROW(journal.RemoveTopic(1, -1), KorvexError);
    EXPECT_THROW(journal.RemoveTopic(8, 1), KorvexError);
    EXPECT_THROW(journal.Topic(1, 0), KorvexError);
    EXPECT_THROW(journal.Topic(1, 2), KorvexError);
    EXPECT_THROW(journal.TopicCount(-1), KorvexError);
    EXPECT_THROW(journal.AddTopic(8, QTime(0, 0), 0, "A", 1, 2, {}, {}), KorvexError);
    EXPECT_EQ(journal.TopicCount(1), 1);
    EXPECT_EQ(A().QuarterScore(1), 2);
    journal.RemoveTopic(2, 1); // an empty period: nothing to do
}

TEST_F(Recording, FindAndFindFirstQuarter)
{
    At(0);
    A().Player(5).Steel();
    At(2);
    A().Player(1).Assist();
    B().Player(5).Steel();
    A().Player(5).Steel();
    const Journal& journal = game.Journal();
    // The arguments are team, period, uniform number, topic type and the position to start from.
    // Period 2 holds A's assist, B's steal and A's steal in that order, so A's steal is at 3. The
    // start position is included, and one past the end gives -1 without an error.
    EXPECT_EQ(journal.Find(0, 2, 5, 10, 1), 3);
    EXPECT_EQ(journal.Find(0, 2, 5, 10, 3), 3);
    EXPECT_EQ(journal.Find(0, 2, 5, 10, 4), -1);
    EXPECT_EQ(journal.Find(1, 2, 5, 10, 1), 2);
    EXPECT_EQ(journal.Find(0, 2, 5, 9, 1), -1);
    EXPECT_THROW(journal.Find(0, 9, 5, 10, 1), KorvexError);
    EXPECT_EQ(journal.FindFirstQuarter(0, 5, 10), 2);
    EXPECT_EQ(journal.FindFirstQuarter(0, 5, 11), -1);
    EXPECT_EQ(journal.FindFirstQuarter(0, 1, 9), 2);
}

TEST_F(Recording, FirstQuarterSearchSkipsPracticeAndGameOver)
{
    At(0);
    A().Player(5).Steel();
    game.SetQuarter(7);
    A().Player(4).Steel();
    // Both entries exist but lie in periods 0 and 7, which this search leaves out.
    EXPECT_EQ(game.Journal().FindFirstQuarter(0, 5, 10), -1);
    EXPECT_EQ(game.Journal().FindFirstQuarter(0, 4, 10), -1);
}

// A refused entry leaves no trace: nothing appended, counted or announced.
TEST_F(Recording, UnknownTeamIsRefusedWhole)
{
    EventLog log(game);
    // Cleared first, so the flag still being down afterwards shows that the refused call changed
    // nothing.
    game.ClearDirty();
    EXPECT_THROW(game.Journal().AddTopic(1, QTime(0, 1), 2, "C", 4, 2, {}, {}), KorvexError);
    EXPECT_EQ(game.Journal().TopicCount(1), 0);
    EXPECT_TRUE(log.inserts.empty());
    EXPECT_FALSE(game.IsDirty());
}

TEST_F(Recording, ScoreThatWouldOverflowIsRefusedWhole)
{
    EventLog log(game);
    // Leaves room for exactly one more point: two would overflow and are refused before anything
    // is stored, while the free throw below just fits.
    A().SetQuarterScore(2, std::numeric_limits<int>::max() - 1);
    At(2);
    EXPECT_THROW(A().Player(1).TwoPointShot(), KorvexError);
    EXPECT_EQ(game.Journal().TopicCount(2), 0);
    EXPECT_EQ(A().Player(1).TwoPointShotCount(), 0);
    EXPECT_TRUE(log.inserts.empty());
    A().Player(1).FreeThrow();
    EXPECT_EQ(A().QuarterScore(2), std::numeric_limits<int>::max());
    // Each period's score fits on its own, but the maximum plus 1 does not, so the total must
    // throw instead of wrapping round.
    A().SetQuarterScore(3, 1);
    EXPECT_THROW(A().TotalScore(), KorvexError);
}

// An entry whose number no longer names anybody stays in the journal and
// moves the team's figures, so a saved game can always be read back.
TEST_F(Recording, EntryForANumberNobodyHoldsKeepsTheTeamFigures)
{
    EventLog log(game);
    Journal& journal = game.Journal();
    // Nobody has number 77. The team still gets its 2 points and, from the next entry, its foul,
    // while the loop below finds no player credited.
    journal.AddTopic(2, QTime(0, 3), 0, "A", 77, 2, {}, {});
    journal.AddTopic(2, QTime(0, 3), 0, "A", 77, 13, QStringLiteral("P"), QStringLiteral("  1回目"));
    EXPECT_EQ(journal.TopicCount(2), 2);
    EXPECT_EQ(A().QuarterScore(2), 2);
    EXPECT_EQ(A().QuarterFoulCount(2), 1);
    EXPECT_EQ(log.inserts.size(), 2u);
    for (int slot = 1; slot <= 18; ++slot)
        EXPECT_EQ(A().Player(slot).FoulCount() + A().Player(slot).TwoPointShotCount(), 0);

    // A player renumbered after recording: removing the entries is just as safe.
    At(3);
    A().Player(1).Foul(QStringLiteral("P"));
    A().Player(1).SetUniformNumber(10);
    journal.RemoveTopic(3, 1);
    // Position 2 goes before position 1, because removing the first would move the second up.
    journal.RemoveTopic(2, 2);
    journal.RemoveTopic(2, 1);
    EXPECT_EQ(A().QuarterScore(2), 0);
    EXPECT_EQ(A().QuarterFoulCount(2), 0);
    EXPECT_EQ(A().QuarterFoulCount(3), 0);
    EXPECT_EQ(A().Player(1).FoulCount(), 0); // the entry followed him to number 10
    EXPECT_EQ(log.deletes.size(), 3u);
}

TEST_F(Recording, ClearResultEmptiesEveryPeriod)
{
    for (int q = 0; q < 8; ++q) {
        game.SetQuarter(q);
        A().Player(1).Assist();
    }
    game.Journal().Clear();
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(game.Journal().TopicCount(q), 0);
    // Emptying the journal also ends with its own flag cleared, although every period held an
    // entry.
    EXPECT_FALSE(game.Journal().IsDirty());
}

TEST_F(Recording, TermUnlinksButKeepsHeldReferencesValid)
{
    // The reference is kept across Term, so the player object has to outlive the unlinking from
    // its team.
    Player& held = A().Player(1);
    At(1);
    held.TwoPointShot();
    game.Term();
    EXPECT_EQ(held.Parent(), nullptr);
    EXPECT_EQ(held.TwoPointShotCount(), 1);
    EXPECT_EQ(held.PlayTimeString(), QStringLiteral("40:00"));
    // Recording needs the way up to the game. Without a parent the call must raise an error, while
    // the player's own figures can still be read.
    EXPECT_THROW(held.TwoPointShot(), KorvexError);
}

} // namespace
