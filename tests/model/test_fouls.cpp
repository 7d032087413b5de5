/*
 * Checks how fouls move through the game model: Foul() on a player or coach adds a journal entry,
 * and with it the person's count and foul slots and the team's count for the quarter change.
 * Removing the entry has to take the same things back. Tests choose the current quarter with At()
 * before recording a foul, and create an EventLog only after their setup where it should see
 * nothing but the step under test. Refusals must leave journal, counts, events and dirty mark as
 * they were.
 */
#include "model/game.h"
#include "model/support/modelfixture.h"
#include "util/errors.h"

#include <gtest/gtest.h>

namespace {

using Fouls = ModelTest;

// Returns five items however few fouls there are, with empty text for unused slots, so a
// comparison also catches a kind left behind after the last foul.
QStringList FoulKinds(const Player& p)
{
    QStringList kinds;
    for (int slot = 1; slot <= 5; ++slot)
        kinds << p.FoulType(slot);
    return kinds;
}

struct FoulCase {
    // Becomes part of the test's name, so it must be unique and use only characters GoogleTest
    // accepts there.
    const char* name;
    bool coach;
    std::vector<const char*> kinds;
    bool out;
    // Fouls charged to the team in the quarter, which can be fewer than the person's own, as F and
    // B2 are left out.
    int teamFouls;
};

class FoulRules : public ModelTest, public ::testing::WithParamInterface<FoulCase> {};

TEST_P(FoulRules, OutOfTheGameAndTeamFouls)
{
    At(2);
    Player& person = GetParam().coach ? A().Coach() : A().Player(1);
    for (const char* kind : GetParam().kinds)
        person.Foul(QString::fromLatin1(kind));
    // The person's count takes in every kind, including those the team is not charged for.
    EXPECT_EQ(person.FoulCount(), static_cast<int>(GetParam().kinds.size()));
    EXPECT_EQ(person.IsThownOut(), GetParam().out);
    EXPECT_EQ(A().QuarterFoulCount(2), GetParam().teamFouls);
    EXPECT_EQ(A().CurrentQuarterFoulCount(), GetParam().teamFouls);
}

// Being out has several causes: two U fouls even at four in all, exactly one F for a player, or
// five fouls. Kinds are matched exactly: F2 and the lower-case f are ordinary team fouls. A coach
// is out with two C or three in all; B2, B2, C2 makes three, of which only C2 is charged to the
// team.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FoulRules,
    ::testing::Values(FoulCase{"UAndUOutAtFour", false, {"P", "U2", "P1", "U1"}, true, 4},
                      FoulCase{"UAndUNotOutAtThree", false, {"P", "U2", "P1"}, false, 3},
                      FoulCase{"OneFightingFoul", false, {"F"}, true, 0},
                      FoulCase{"UThenF", false, {"U2", "F"}, true, 1},
                      FoulCase{"FightingLikeCodeIsATeamFoul", false, {"F2"}, true, 1},
                      FoulCase{"TwoFightingFoulsAreNotExactlyOne", false, {"F", "F"}, false, 0},
                      FoulCase{"LowerCaseIsOrdinary", false, {"u2", "f", "u1"}, false, 3},
                      FoulCase{"DAloneIsOrdinary", false, {"D", "DC", "D1", "D2"}, false, 4},
                      FoulCase{"FiveFouls", false, {"D", "P", "T1", "P2", "P3"}, true, 5},
                      FoulCase{"CoachTwoC", true, {"C2", "C2"}, true, 2},
                      FoulCase{"CoachTwoB", true, {"B2", "B2"}, false, 0},
                      FoulCase{"CoachThreeFouls", true, {"B2", "B2", "C2"}, true, 1},
                      FoulCase{"CoachIgnoresFightingRule", true, {"F"}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fouls, CountingTextsAndTheStopAfterFive)
{
    EventLog log(game);
    At(1);
    Player& p = B().Player(2);
    for (int i = 0; i < 6; ++i)
        p.Foul(QStringLiteral("P"));
    const Journal& journal = game.Journal();
    // An ASSERT, because the lines below read entries up to the fifth. The sixth call is dropped
    // without an exception, an entry or an event.
    ASSERT_EQ(journal.TopicCount(1), 5);
    EXPECT_EQ(log.inserts.size(), 5u);
    EXPECT_EQ(TopicParamText(journal.Topic(1, 2).TopicParam2()), QStringLiteral("  2回目"));
    EXPECT_EQ(TopicParamText(journal.Topic(1, 4).TopicParam2()), QStringLiteral("  4回目"));
    // The fifth foul carries the foul-out text in place of a count.
    EXPECT_EQ(TopicParamText(journal.Topic(1, 5).TopicParam2()), QStringLiteral("  ファウルアウト"));
    EXPECT_EQ(TopicParamText(journal.Topic(1, 5).TopicParam1()), QStringLiteral("P"));
    EXPECT_EQ(p.FoulCount(), 5);
}

TEST_F(Fouls, TheFixedFiveIgnoresTheRuleButOutFollowsIt)
{
    // The rule decides when a player is out, here at the third foul, but not when recording stops;
    // that stays at five, so a fourth foul is still taken.
    game.Setting().SetPlayerFoulMax(3);
    At(1);
    Player& p = A().Player(2);
    p.Foul(QStringLiteral("P"));
    p.Foul(QStringLiteral("P"));
    EXPECT_FALSE(p.IsThownOut());
    p.Foul(QStringLiteral("P"));
    EXPECT_TRUE(p.IsThownOut());
    p.Foul(QStringLiteral("P"));
    EXPECT_EQ(p.FoulCount(), 4);
}

TEST_F(Fouls, UndoingTheFightingFoulBringsThePlayerBack)
{
    At(3);
    Player& p = A().Player(4);
    p.Foul(QStringLiteral("F"));
    EXPECT_TRUE(p.IsThownOut());
    // Undo works through the journal alone, so count, slot and out state all have to follow from
    // the entry's removal.
    game.Journal().RemoveLastTopic();
    EXPECT_FALSE(p.IsThownOut());
    EXPECT_EQ(p.FoulCount(), 0);
    EXPECT_EQ(p.FoulType(1), QString());
    EXPECT_EQ(A().QuarterFoulCount(3), 0);
}

TEST_F(Fouls, RemovingFAndB2LeavesTheTeamFouls)
{
    At(2);
    A().Player(1).Foul(QStringLiteral("P"));
    A().Player(2).Foul(QStringLiteral("F"));
    A().Coach().Foul(QStringLiteral("B2"));
    EXPECT_EQ(A().QuarterFoulCount(2), 1);
    // Removal runs from the last entry to the first, so the positions 3, 2 and 1 stay valid. Only
    // the P was charged to the team, so its count stays at 1 until that entry goes.
    game.Journal().RemoveTopic(2, 3);
    game.Journal().RemoveTopic(2, 2);
    EXPECT_EQ(A().QuarterFoulCount(2), 1);
    EXPECT_EQ(A().Coach().FoulCount(), 0);
    game.Journal().RemoveTopic(2, 1);
    EXPECT_EQ(A().QuarterFoulCount(2), 0);
}

TEST_F(Fouls, TeamFoulsBeyondTheFourthQuarter)
{
    At(4);
    A().Player(1).Foul(QStringLiteral("P"));
    A().Player(2).Foul(QStringLiteral("P"));
    EXPECT_EQ(A().OrOver4QuarterFoulCount(), 2);
    // The new quarter starts at 0 by itself, while the combined count goes on from quarter 4: 2 +
    // 1 = 3.
    At(5);
    EXPECT_EQ(A().CurrentQuarterFoulCount(), 0);
    A().Player(3).Foul(QStringLiteral("P"));
    EXPECT_EQ(A().OrOver4QuarterFoulCount(), 3);
}

// A sixth foul entry (only a journal file can hold one) is refused before anything changes.
TEST_F(Fouls, SixthFoulEntryIsRefusedWhole)
{
    At(2);
    Player& p = A().Player(1);
    for (int i = 0; i < 5; ++i)
        p.Foul(QStringLiteral("P"));
    EventLog log(game);
    game.ClearDirty();
    // Goes to the journal directly, because Foul() would quietly ignore a sixth foul instead of
    // raising.
    EXPECT_THROW(game.Journal().AddTopic(2, QTime(0, 1), 0, "A", 1, 13, QStringLiteral("P"), QString()), KorvexError);
    EXPECT_EQ(game.Journal().TopicCount(2), 5);
    EXPECT_EQ(p.FoulCount(), 5);
    EXPECT_EQ(A().QuarterFoulCount(2), 5);
    EXPECT_TRUE(log.inserts.empty());
    EXPECT_FALSE(game.IsDirty());
}

// A foul entry recorded for a number nobody held belongs to nobody: removing it
// after a player took that number leaves his count alone, and his next foul is
// his first.
TEST_F(Fouls, AFoulForANumberNobodyHeldNeverCountsForWhoeverTakesItLater)
{
    At(2);
    Journal& journal = game.Journal();
    journal.AddTopic(2, QTime(0, 1), 0, "A", 20, 13, QStringLiteral("P"), QStringLiteral("  1回目"));
    Player& p = A().Player(6);
    p.SetUniformNumber(20);
    // Taking the entry out must not lower the count of the player who now wears 20; it would drop
    // from 0 to -1, and his next foul would find no slot.
    journal.RemoveTopic(2, 1);
    ASSERT_EQ(p.FoulCount(), 0);

    EventLog log(game);
    game.ClearDirty();
    p.Foul(QStringLiteral("P"));
    EXPECT_EQ(journal.TopicCount(2), 1);
    EXPECT_EQ(p.FoulCount(), 1);
    EXPECT_EQ(p.FoulType(1), QStringLiteral("P"));
    EXPECT_EQ(A().QuarterFoulCount(2), 1);
    EXPECT_EQ(log.inserts.size(), 1u);
    EXPECT_TRUE(game.IsDirty());
}

// A count taken below zero behind the journal's back leaves the next foul no
// slot to fill: refused whole.
TEST_F(Fouls, FoulWithNoSlotToFillIsRefusedWhole)
{
    At(2);
    Journal& journal = game.Journal();
    Player& p = A().Player(1);
    // With a count of -1 the next foul would be number 0, but slots start at 1.
    p.SetTopicCount(TopicTypeCode::Foul, -1);

    EventLog log(game);
    game.ClearDirty();
    EXPECT_THROW(p.Foul(QStringLiteral("P")), KorvexError);
    EXPECT_EQ(journal.TopicCount(2), 0);
    EXPECT_EQ(p.FoulCount(), -1);
    EXPECT_EQ(A().QuarterFoulCount(2), 0);
    EXPECT_TRUE(log.inserts.empty());
    EXPECT_FALSE(game.IsDirty());
}

// The foul slots keep following the remaining entries, as a re-read journal gives them.
TEST_F(Fouls, RemovingAnEarlierFoulMovesTheLaterOnesUp)
{
    Player& p = A().Player(3);
    At(1);
    p.Foul(QStringLiteral("U2"));
    A().Player(1).Assist();
    p.Foul(QStringLiteral("P"));
    At(2);
    p.Foul(QStringLiteral("U1"));
    p.Foul(QStringLiteral("P1"));
    EXPECT_TRUE(p.IsThownOut());

    // Leaves one U among three fouls, so the player is back in. The Assist between his fouls holds
    // a journal position but no foul slot.
    game.Journal().RemoveTopic(1, 1); // the first U
    EXPECT_EQ(FoulKinds(p), (QStringList{"P", "U1", "P1", "", ""}));
    EXPECT_EQ(p.FoulCount(), 3);
    EXPECT_FALSE(p.IsThownOut());

    game.Journal().RemoveTopic(2, 1); // the U of period 2
    EXPECT_EQ(FoulKinds(p), (QStringList{"P", "P1", "", "", ""}));

    // The new foul takes the first free slot, the third, which shows that count and slots still
    // agree after the removals.
    p.Foul(QStringLiteral("C"));
    EXPECT_EQ(FoulKinds(p), (QStringList{"P", "P1", "C", "", ""}));
    game.Journal().RemoveLastTopic(); // undo: the latest goes, as always
    EXPECT_EQ(FoulKinds(p), (QStringList{"P", "P1", "", "", ""}));
}

// What reopening a saved game does: every remaining entry replayed in journal order.
void Replay(const Game& from, Game& to)
{
    // Entries are numbered from 1 within their quarter. The order matters, since it decides which
    // slot each foul lands in.
    const Journal& journal = from.Journal();
    for (int q = 0; q < 8; ++q) {
        for (int i = 1; i <= journal.TopicCount(q); ++i) {
            const JournalTopic& t = journal.Topic(q, i);
            to.Journal().AddTopic(q, t.TimeOnQuarter(), t.TeamIndex(), t.TeamChar(), t.PlayerUniformNumber(),
                                  t.TopicType(), t.TopicParam1(), t.TopicParam2());
        }
    }
}

TEST_F(Fouls, DeletionsOnTheJournalPageMatchAReopenedGame)
{
    // Six kinds over seven fouls a period, so each person's fouls differ.
    const char* kinds[] = {"P", "U2", "C", "P1", "F", "B2"};
    // Runs on across the quarters: seven fouls against six kinds shift the start by one each time,
    // so slot 1 of team A gets P, U2, C and P1. Four fouls a person stay below the limit of five,
    // and none is dropped.
    int k = 0;
    for (int q = 1; q <= 4; ++q) {
        At(q);
        for (int slot = 1; slot <= 3; ++slot) {
            A().Player(slot).Foul(QString::fromLatin1(kinds[k++ % 6]));
            B().Player(slot).Foul(QString::fromLatin1(kinds[k++ % 6]));
        }
        A().Coach().Foul(QString::fromLatin1(kinds[k++ % 6]));
    }
    // Positions count at the moment of removal. In each quarter used twice the higher one goes
    // first, so the lower still means the same entry; {3, 7} is the coach's foul.
    for (auto [q, i] : {std::pair{1, 2}, {2, 5}, {1, 1}, {3, 7}, {4, 3}, {2, 1}})
        game.Journal().RemoveTopic(q, i);

    // This second game is not the fixture's, so the test calls Init and Term itself. Entries find
    // their person by uniform number, so both games must number these slots alike.
    Game reopened;
    reopened.Init();
    Replay(game, reopened);
    for (int t = 0; t < 2; ++t) {
        for (int slot = 1; slot <= 3; ++slot) {
            const Player& mine = game.Team(t).Player(slot);
            const Player& theirs = reopened.Team(t).Player(slot);
            EXPECT_EQ(FoulKinds(mine), FoulKinds(theirs)) << "team " << t << " slot " << slot;
            EXPECT_EQ(mine.IsThownOut(), theirs.IsThownOut());
        }
        for (int q = 1; q <= 4; ++q)
            EXPECT_EQ(game.Team(t).QuarterFoulCount(q), reopened.Team(t).QuarterFoulCount(q));
    }
    EXPECT_EQ(FoulKinds(A().Coach()), FoulKinds(reopened.Team(0).Coach()));
    reopened.Term();
}

TEST_F(Fouls, FoulTypeWriteRecountsTheKinds)
{
    Player& p = B().Player(1);
    // Writes the slots directly, without journal entries, and leaves 2 and 3 empty. U and C count
    // together for a player, so the two put him out, and clearing one brings him back.
    p.SetFoulType(1, QStringLiteral("U"));
    p.SetFoulType(4, QStringLiteral("C2"));
    EXPECT_TRUE(p.IsThownOut());
    p.SetFoulType(4, QString());
    EXPECT_FALSE(p.IsThownOut());
    EXPECT_THROW(p.SetFoulType(0, QStringLiteral("P")), KorvexError);
}

} // namespace
