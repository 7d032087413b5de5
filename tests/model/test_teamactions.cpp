/*
 * Drives a team's substitutions, time-outs and defence changes, and checks what each leaves in the
 * team, the journal and the console. At() sets the period and clock first, because the period
 * decides both the time-out slot and the part of the journal that is written. A time-out takes a
 * free slot, inserts a journal entry, then stores the elapsed minute. The console supplies the
 * clock and the defence choice and collects refusals; some tests remove it to run the game without
 * a window.
 */
#include "model/elapsedtime.h"
#include "model/game.h"
#include "model/support/modelfixture.h"
#include "util/errors.h"

#include <gtest/gtest.h>

namespace {

using TeamActions = ModelTest;

TEST_F(TeamActions, SubstitutionSwapsThePlaceAndRecordsOutThenIn)
{
    // Roster place 7 is outside the five who start on court, so with number 12 it becomes a player
    // who can be brought on.
    Player& bench = A().Player(7);
    bench.SetUniformNumber(12);
    At(2, 3, 15);
    EventLog log(game);
    A().MemberChange(3, 12);
    EXPECT_EQ(&A().GameMember(3), &bench);
    EXPECT_TRUE(bench.IsPlayIn());
    EXPECT_FALSE(A().Player(3).IsPlayIn());
    const Journal& journal = game.Journal();
    ASSERT_EQ(journal.TopicCount(2), 2);
    EXPECT_EQ(journal.Topic(2, 1).TopicType(), 15);
    EXPECT_EQ(journal.Topic(2, 1).PlayerUniformNumber(), 3);
    EXPECT_EQ(journal.Topic(2, 2).TopicType(), 14);
    EXPECT_EQ(journal.Topic(2, 2).PlayerUniformNumber(), 12);
    EXPECT_EQ(journal.Topic(2, 2).TimeOnQuarter(), QTime(0, 3, 15));
    EXPECT_EQ(log.inserts, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));

    // Removing the entries undoes no substitution.
    game.Journal().RemoveLastTopic();
    game.Journal().RemoveLastTopic();
    EXPECT_EQ(&A().GameMember(3), &bench);
}

TEST_F(TeamActions, SubstitutionWithNobodyToTakeOffOrBringOnDoesNothing)
{
    At(1);
    // Cleared after At(), so that a dirty mark could come only from the two changes below.
    game.ClearDirty();
    A().MemberChange(9, 1);  // number 9 is not on court
    A().MemberChange(2, 44); // number 44 is on no roster slot
    EXPECT_EQ(game.Journal().TopicCount(1), 0);
    EXPECT_FALSE(game.IsDirty());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(&A().GameMember(i), &A().Player(i));
}

struct TimeOutCase {
    int quarter;
    int calls;
    std::vector<int> slotsTaken;
    const char16_t* refusal; // shown once the slots run out; null when nothing is refused
};

// ModelTest already brings the GoogleTest base class, so just the parameter interface is added;
// TestWithParam would bring that base in twice.
class TimeOutSlots : public ModelTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutSlots, TakeTheFreeSlotsThenRefuse)
{
    At(GetParam().quarter, 2, 0);
    for (int i = 0; i < GetParam().calls; ++i)
        A().TimeOut();
    // A taken slot holds the number of its period and a free one holds 0. All seven are read, so a
    // time-out that lands in another period's slot shows up too.
    for (int slot = 1; slot <= 7; ++slot) {
        const bool taken = std::count(GetParam().slotsTaken.begin(), GetParam().slotsTaken.end(), slot) > 0;
        EXPECT_EQ(A().TimeOutted(slot), taken ? GetParam().quarter : 0) << "slot " << slot;
        EXPECT_EQ(B().TimeOutted(slot), 0);
    }
    EXPECT_EQ(game.Journal().TopicCount(GetParam().quarter), static_cast<int>(GetParam().slotsTaken.size()));
    // Calls minus slots is not enough: in periods 0 and 7 two calls fill no slot and yet nothing
    // is refused. In period 3, four calls on three slots give one refusal.
    const int refusals = GetParam().refusal ? GetParam().calls - static_cast<int>(GetParam().slotsTaken.size()) : 0;
    ASSERT_EQ(console.refusals.size(), refusals);
    EXPECT_EQ(console.takeOverCalls, refusals);
    if (refusals > 0) {
        EXPECT_EQ(console.refusals.front(), QString::fromUtf16(GetParam().refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, TimeOutSlots,
    ::testing::Values(TimeOutCase{1, 3, {1, 2}, u"前半はこれ以上タイムアウトを取得する事ができません。"},
                      TimeOutCase{2, 2, {1, 2}, nullptr},
                      TimeOutCase{3, 4, {3, 4, 5}, u"後半はこれ以上タイムアウトを取得する事ができません。"},
                      TimeOutCase{4, 3, {3, 4, 5}, nullptr},
                      TimeOutCase{5, 2, {6}, u"1OT ではこれ以上タイムアウトを取得する事ができません。"},
                      TimeOutCase{6, 2, {7}, u"2OT ではこれ以上タイムアウトを取得する事ができません。"},
                      TimeOutCase{0, 2, {}, nullptr}, TimeOutCase{7, 2, {}, nullptr}));

TEST_F(TeamActions, HalfSlotsAreSharedByItsTwoPeriods)
{
    At(1, 4, 0);
    A().TimeOut();
    A().TimeOut();
    At(2, 4, 0);
    A().TimeOut();
    EXPECT_EQ(console.refusals, QStringList{QStringLiteral("前半はこれ以上タイムアウトを取得する事ができません。")});
    EXPECT_EQ(game.Journal().TopicCount(2), 0);

    // The second half owns slots 3 to 5, so a time-out in period 4 takes slot 3, stores 4 there
    // and is worded as the first of its half.
    At(4, 4, 0);
    A().TimeOut();
    EXPECT_EQ(A().TimeOutted(3), 4);
    const JournalTopic& t = game.Journal().Topic(4, 1);
    EXPECT_EQ(t.PlayerUniformNumber(), -1);
    EXPECT_EQ(t.TopicType(), 16);
    EXPECT_EQ(TopicParamText(t.TopicParam1()), QStringLiteral("後半の"));
    EXPECT_EQ(TopicParamText(t.TopicParam2()), QStringLiteral("１回目"));
}

TEST_F(TeamActions, RemovingATimeOutEntryKeepsItsSlotAndMinute)
{
    At(3);
    console.gameTimeSeconds = 4 * 60;
    B().TimeOut();
    game.Journal().RemoveLastTopic();
    EXPECT_EQ(game.Journal().TopicCount(3), 0);
    EXPECT_EQ(B().TimeOutted(3), 3);
    EXPECT_EQ(B().AnElapsedTime(3), 3);
    // Slot 3 is still taken, so this call gets slot 4 and the wording of a second time-out,
    // although its entry is the only one in the journal.
    B().TimeOut();
    EXPECT_EQ(B().TimeOutted(4), 3);
    EXPECT_EQ(TopicParamText(game.Journal().Topic(3, 1).TopicParam2()), QStringLiteral("２回目"));
}

TEST_F(TeamActions, SlotFilledWithAnyNumberIsTaken)
{
    // Slot 6 is the one period 5 uses. Any non-zero value makes it taken, and the refusal leaves
    // the 3 as it was.
    A().SetTimeOutted(6, 3);
    At(5, 1, 0);
    A().TimeOut();
    EXPECT_EQ(console.refusals.size(), 1);
    EXPECT_EQ(A().TimeOutted(6), 3);
}

TEST_F(TeamActions, TimeOutInPracticeRecordsNothingButMarksTheTeam)
{
    game.ClearDirty();
    A().TimeOut();
    EXPECT_EQ(game.Journal().TopicCount(0), 0);
    EXPECT_TRUE(console.refusals.isEmpty());
    EXPECT_TRUE(A().IsDirty());
}

TEST_F(TeamActions, TimeOutNotesTheMinuteFromTheGameClock)
{
    game.Setting().SetQuarterMinutes(10);
    At(1);
    console.gameTimeSeconds = 7 * 60 + 30;
    // 7:30 left of 10:00 is 2:30 gone, which counts as minute 3; with the full clock left the
    // minute is 0.
    A().TimeOut();
    EXPECT_EQ(A().AnElapsedTime(1), 3);
    console.gameTimeSeconds = 10 * 60;
    A().TimeOut();
    EXPECT_EQ(A().AnElapsedTime(2), 0);
    // The minute goes to the team. This separate table, which ComputeElapsedMinutes() fills, must
    // still read zero, and its indices end at 6.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ElapsedMinutes(i), 0);
    EXPECT_THROW(ElapsedMinutes(7), KorvexError);
}

TEST_F(TeamActions, ListenerSeesTheSlotTakenBeforeTheMinute)
{
    At(3);
    console.gameTimeSeconds = 2 * 60;
    // Starts at -1, which neither expectation accepts, so a listener that was not called would
    // fail the test.
    int slotSeen = -1;
    int minuteSeen = -1;
    QObject::connect(&game, &Game::JournalAfterInsert, [&](int, int) {
        slotSeen = A().TimeOutted(3);
        minuteSeen = A().AnElapsedTime(3);
    });
    A().TimeOut();
    EXPECT_EQ(slotSeen, 3);
    EXPECT_EQ(minuteSeen, 0);
    EXPECT_EQ(A().AnElapsedTime(3), 5); // 7-minute quarter, 2:00 left
}

struct MinuteCase {
    int periodMinutes;
    int secondsLeft;
    int minute;
};

class ElapsedMinute : public ::testing::TestWithParam<MinuteCase> {};

// Started minutes are rounded up: 299 seconds left of 5 minutes is 1 second gone and gives 1,
// while 239 left is 61 seconds gone and gives 2.
TEST_P(ElapsedMinute, CountsTheRunningMinute)
{
    EXPECT_EQ(ElapsedMinuteOf(GetParam().periodMinutes, GetParam().secondsLeft), GetParam().minute);
}

INSTANTIATE_TEST_SUITE_P(Clock, ElapsedMinute,
                         ::testing::Values(MinuteCase{5, 300, 0}, MinuteCase{5, 299, 1}, MinuteCase{5, 240, 1},
                                           MinuteCase{5, 239, 2}, MinuteCase{5, 59, 5}, MinuteCase{5, 0, 5},
                                           MinuteCase{3, 90, 2}, MinuteCase{10, 450, 3}));

TEST_F(TeamActions, OvertimeMinutesUseTheOvertimeLength)
{
    At(5);
    console.gameTimeSeconds = 90;
    ComputeElapsedMinutes(game);
    EXPECT_EQ(ElapsedMinutes(6), 2); // 3-minute overtime of 7-minute quarters
    game.SetConsole(nullptr);        // without a window the game's own clock reading serves
    // One second of the 7 minutes is gone, hence minute 1. Had the console's 90 seconds still been
    // read, the result would be 6.
    At(2, 6, 59);
    ComputeElapsedMinutes(game);
    EXPECT_EQ(ElapsedMinutes(0), 1);
}

TEST_F(TeamActions, RefusalWithoutAWindowIsSilent)
{
    game.SetConsole(nullptr);
    At(5);
    A().TimeOut();
    A().TimeOut();
    EXPECT_EQ(A().TimeOutted(6), 5);
    EXPECT_EQ(game.Journal().TopicCount(5), 1);
}

struct CanTimeOutCase {
    int quarter;
    int teamFoulMax;
    bool can;
};

class CanTimeOut : public ModelTest, public ::testing::WithParamInterface<CanTimeOutCase> {};

TEST_P(CanTimeOut, FollowsThePeriodAndTheTeamFoulLimit)
{
    game.SetQuarter(GetParam().quarter);
    game.Setting().SetTeamFoulMax(GetParam().teamFoulMax);
    // Period 5 would use this slot, so the row for period 5 is the one that shows the answer
    // ignores it.
    A().SetTimeOutted(6, 5); // a taken slot does not matter
    EXPECT_EQ(A().CanCurrentQuarterTimeOut(), GetParam().can);
}

INSTANTIATE_TEST_SUITE_P(Periods, CanTimeOut,
                         ::testing::Values(CanTimeOutCase{0, 4, true}, CanTimeOutCase{1, 5, true},
                                           CanTimeOutCase{4, 5, true}, CanTimeOutCase{2, 4, false},
                                           CanTimeOutCase{5, 4, true}, CanTimeOutCase{6, 5, true},
                                           CanTimeOutCase{7, 5, false}, CanTimeOutCase{8, 5, false}));

TEST_F(TeamActions, DefenceStyleRecordsTheSelectorsChoice)
{
    At(3, 2, 0);
    // The argument of Deffence() picks the selector to read, here 1, whose position 5 yields the
    // wording checked below.
    console.deffenceIndex[1] = 5;
    B().Deffence(1);
    const JournalTopic& t = game.Journal().Topic(3, 1);
    EXPECT_EQ(t.TeamIndex(), 1);
    EXPECT_EQ(t.TeamChar(), QStringLiteral("B"));
    EXPECT_EQ(t.PlayerUniformNumber(), -1);
    EXPECT_EQ(t.TopicType(), 17);
    EXPECT_EQ(t.TopicString(), QStringLiteral("※2-3ゾーンディフェンスを開始"));

    console.deffenceIndex[0] = 15; // not a named position: the number itself
    A().Deffence(0);
    EXPECT_EQ(game.Journal().Topic(3, 2).TopicParam1(), QVariant(15));
    // Index 2 matches neither selector set above and adds no entry.
    A().Deffence(2);
    EXPECT_EQ(game.Journal().TopicCount(3), 2);
    EXPECT_EQ(A().TotalScore() + B().TotalScore(), 0);
}

} // namespace
