// The console's game clock and shot clock: periods, their end and the wait
// after it, the spinners and what a tick may fail on.
#include "console/recording/consoleclockfixture.h"

#include "console/recording/foulgauge.h"
#include "model/journal.h"
#include "model/journaltopic.h"

#include <QComboBox>

namespace {

// A basket scored in practice gives team 0 two points; starting the game has to wipe them, or the
// total would read 2 in the first quarter. After three ticks both clocks have moved together: 300
// - 3 = 297 s, shown as 04:57, and 24 - 3 = 21 s. The model's own time follows the label.
TEST_F(ConsoleClockTest, StartFromPracticeClearsResultsAndRunsFromTheFullTime)
{
    game().Team(0).GameMember(1).TwoPointShot();
    StartGame();
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(game().Team(0).TotalScore(), 0);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("1st"));
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});

    clock.Seconds(3);
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:57"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:21"));
    EXPECT_EQ(game().TimeOnQuarter(), QTime(0, 4, 57));
}

// Both settings are changed before the start, while the console still stands by, so the start has
// to read them afresh: 10 minutes become 600 s on the game clock.
TEST_F(ConsoleClockTest, RulesChangedInStandbyApplyToTheFirstPeriod)
{
    game().Setting().SetQuarterMinutes(10);
    game().Setting().SetShotClockSecond(30);
    StartGame();
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("10:00"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:30"));
    EXPECT_EQ(GameClock(), 600);
}

TEST_F(ConsoleClockTest, PeriodEndWithoutFoulAdvancesAfterTheWait)
{
    StartStopped();
    RunOutPeriod();
    // The order of the cues tells the path: swit006 for the start, Buzzer2 when the time reaches
    // zero, swit001 once the wait is over and the period advances. Other tests take a missing
    // swit001 as proof that no advance took place.
    EXPECT_EQ(sounds.names, (QStringList{"swit006", "Buzzer2", "swit001"}));
    EXPECT_GE(clock.waitRounds, 50);
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("2nd"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("05:00"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    // The advance sets up the next period but does not start it; both clocks show their full time
    // and stand still.
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
}

TEST_F(ConsoleClockTest, TicksFallingDueDuringTheWaitAreDropped)
{
    StartStopped();
    RunOutPeriod();
    // Without this the count below would prove nothing: ticks must really have fallen due inside
    // the wait for a single Buzzer2 to show that they were dropped.
    EXPECT_GT(clock.ticksDuringWait, 0);
    // One Buzzer2 only: no tick ran the check again inside the wait.
    EXPECT_EQ(sounds.names.count(QStringLiteral("Buzzer2")), 1);
}

// The parameter lists the team indexes that get a foul while the period-end check is waiting.
class FoulDuringWaitTest : public ConsoleClockTest, public ::testing::WithParamInterface<std::vector<int>>
{
};

TEST_P(FoulDuringWaitTest, SetsTheClockBackToOneSecondAndStops)
{
    StartStopped();
    // Set while the clock is stopped, so that the single tick below takes the time from 1 to 0 and
    // enters the check.
    Spinner(QStringLiteral("vsGameTime"))->SetValue(1);
    // Read after the spinner was set, not before, because a spinner change moves playing time by a
    // second itself and would spoil the comparison.
    const QStringList before = PlayTimesOnCourt();
    // Runs from inside the wait, hence after the time has reached zero and before the check
    // decides whether to advance. That is the only window in which a foul can hold the period
    // open.
    clock.duringWait = [this] {
        for (int team : GetParam())
            GiveTeamFoul(team);
    };
    // The clock was left stopped, so this press resumes it.
    PauseButton();
    clock.Seconds(1);
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("00:01"));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
    // The tick gave a second, going back to 00:01 took it again.
    EXPECT_EQ(PlayTimesOnCourt(), before);
    // The cue of the advance is missing, so the check ended without moving on to the second
    // quarter.
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("swit001")));

    // Restarted, the next tick brings it to 0 and the check runs again.
    PauseButton();
    clock.Seconds(1);
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    // One Buzzer2 for each time the clock reached zero: once before the foul set it back, once
    // after the restart.
    EXPECT_EQ(sounds.names.count(QStringLiteral("Buzzer2")), 2);
}

// The third case gives both teams a foul in one wait; the clock must still go back to one second,
// not two.
INSTANTIATE_TEST_SUITE_P(EitherOrBoth, FoulDuringWaitTest,
                         ::testing::Values(std::vector<int>{0}, std::vector<int>{1}, std::vector<int>{0, 1}));

TEST_F(ConsoleClockTest, PauseDuringTheWaitPreventsTheAdvance)
{
    StartStopped();
    // A press during the wait stops the running clock, and the check has to notice this when the
    // wait returns.
    clock.duringWait = [this] { PauseButton(); };
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    // Unlike a foul, a pause gives no second back: the time stays at 00:00 and the period stays
    // open.
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("00:00"));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);

    PauseButton();
    // The first tick after resuming finds the time already at zero and runs the check again, this
    // time through to the advance.
    clock.Seconds(1);
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
}

TEST_F(ConsoleClockTest, ShotClockAndGameClockReachingZeroInOneTick)
{
    StartStopped();
    // With both clocks at one second, the same tick brings both to zero.
    Spinner(QStringLiteral("vs24Second"))->SetValue(1);
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    // The list compares whole strings, so Buzzer2 does not count as Buzzer. The advance has
    // already put the shot clock back to 24, which leaves no expiry to sound.
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("Buzzer")));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
}

TEST_F(ConsoleClockTest, ShotClockAtZeroWithoutAdvanceBuzzesAfterTheCheck)
{
    StartStopped();
    Spinner(QStringLiteral("vs24Second"))->SetValue(1);
    // The foul keeps the period from advancing, so nothing resets the shot clock on the way and
    // its expiry is still to be dealt with.
    clock.duringWait = [this] { GiveTeamFoul(0); };
    RunOutPeriod();
    // Buzzer comes last because the shot clock's zero is handled only after the period-end check
    // has returned.
    EXPECT_EQ(sounds.names, (QStringList{"swit006", "Buzzer2", "Buzzer"}));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_EQ(PauseCaption(), Stopped);
}

TEST_F(ConsoleClockTest, ShotClockCountsDownDecidesBuzzesAndStops)
{
    StartGame();
    // Drops the start cue so that the list holds only what the shot clock plays.
    sounds.names.clear();
    // Eighteen ticks leave 24 - 18 = 6 s, one above the first value that sounds.
    clock.Seconds(18);
    EXPECT_TRUE(sounds.names.isEmpty());
    clock.Seconds(6);
    // The six ticks pass through 5, 4, 3, 2 and 1, each with a decide, and then 0 with the Buzzer.
    // Expiry resets the shot clock to 24 and stops the game clock at 300 - 24 = 276 s, or 04:36.
    EXPECT_EQ(sounds.names, (QStringList{"decide", "decide", "decide", "decide", "decide", "Buzzer"}));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:36"));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
}

TEST_F(ConsoleClockTest, HiddenShotClockNeitherCountsNorSounds)
{
    window->SetShotClockControlsVisible(false);
    StartGame();
    sounds.names.clear();
    // Thirty seconds is more than the 24 on the shot clock, so a hidden clock that still counted
    // would have run out, buzzed and stopped the game. Only the game clock moves, to 270 s.
    clock.Seconds(30);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_EQ(Spinner(QStringLiteral("vs24Second"))->Value(), 24);
    EXPECT_FALSE(Spinner(QStringLiteral("vs24Second"))->isEnabled());
    EXPECT_TRUE(window->IsClockRunning());
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:30"));
}

TEST_F(ConsoleClockTest, ShotClockRunsWhileShownEvenWithThePageHidden)
{
    StartGame();
    // In Qt a child's isVisible() turns false when its window is hidden, so the countdown must
    // depend on whether the shot clock was switched on, not on what is visible right now.
    window->hide();
    clock.Seconds(2);
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:22"));
}

TEST_F(ConsoleClockTest, NextPeriodStartsRunningSoLeavingThePagePausesIt)
{
    StartStopped();
    RunOutPeriod();
    sounds.names.clear();
    // The start button serves between periods too: it sets the second quarter running and plays
    // the same cue as the first start.
    StartGame();
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    EXPECT_EQ(PauseCaption(), Running);
    EXPECT_TRUE(window->IsClockRunning());
    clock.Seconds(1);
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:59"));
    // Switching to the journal page has to act as a pause, which works only if the started period
    // is known to be running.
    window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
}

TEST_F(ConsoleClockTest, RunsEveryPeriodToTheEndOfALevelGame)
{
    QStringList periods{Text(QStringLiteral("lblQuarter"))};
    // The scorer's part: restart whatever stopped, start each period.
    for (int guard = 0; guard < 5000 && game().Quarter() != QuarterCode::GameOver; ++guard) {
        // The order of the branches matters. A running clock gets a tick; a stopped one with the
        // start button enabled is between periods; anything else is a stop within a period, as
        // after each shot clock expiry, and needs resuming. The cap of 5000 rounds ends the loop
        // should a period never finish, while play itself takes 4 * 300 + 2 * 180 = 1560 ticks.
        if (window->IsClockRunning())
            clock.Seconds(1);
        else if (ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled())
            StartGame();
        else
            PauseButton();
        // Notes a period only when the label changes, so each one appears once however many ticks
        // it lasted.
        if (periods.last() != Text(QStringLiteral("lblQuarter")))
            periods << Text(QStringLiteral("lblQuarter"));
    }
    // Nobody scores, so the game stays level at 0:0 throughout and passes through both overtimes.
    // After the second it ends even without a winner.
    EXPECT_EQ(periods, (QStringList{"練習", "1st", "2nd", "3rd", "4th", "OT", "2OT", "終了"}));
    // Four quarters of five minutes and two overtimes of three, second by second.
    for (const QString& time : PlayTimesOnCourt())
        EXPECT_EQ(time, QStringLiteral("0:26:00"));
    EXPECT_EQ(sounds.names.count(QStringLiteral("Buzzer2")), 6);
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(ConsoleClockTest, OvertimeWhenLevelAfterTheFourthQuarter)
{
    StartStopped();
    // Jumps straight to the fourth quarter. No basket has been scored, so the period ends level
    // and leads to an overtime of three minutes instead of the end of the game.
    game().SetQuarter(QuarterCode::Fourth);
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::ExtraFirst);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("OT"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("03:00"));
}

TEST_F(ConsoleClockTest, GameEndsWithALeadAndTheLastTickReenablesNothing)
{
    StartStopped();
    game().SetQuarter(QuarterCode::Fourth);
    // Two points for team 1 break the tie, so the end of the fourth quarter ends the game.
    game().Team(1).GameMember(2).TwoPointShot();
    Spinner(QStringLiteral("vs24Second"))->SetValue(1);
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::GameOver);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("終了"));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdGamePause"))->isEnabled());
    // The tick that ended the game goes on to handle the shot clock, and must not hand the
    // spinners or buttons back as an ordinary stop would.
    EXPECT_FALSE(Spinner(QStringLiteral("vsGameTime"))->isEnabled());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdTimeOut_0"))->isEnabled());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdUndo"))->isEnabled());
    // The shot clock ran out in the same tick: it still buzzes and resets.
    EXPECT_EQ(sounds.names, (QStringList{"swit006", "Buzzer2", "swit001", "Buzzer"}));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_FALSE(Spinner(QStringLiteral("vs24Second"))->isEnabled());

    // Leaving the page must not start anything again.
    window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(ConsoleClockTest, DefenceSelectorsReturnToThePlaceholderAtPeriodEnd)
{
    StartGame();
    QComboBox* selector = Find<QComboBox>(QStringLiteral("CmbDeffenceStyle_1"));
    selector->setCurrentIndex(3);
    // Setting the index and calling the handler record one topic between them, as the count below
    // shows.
    window->CmbDeffenceStyle_Click(1);
    EXPECT_EQ(window->DeffenceStyleIndex(1), 3);
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::First), 1);
    PauseButton();
    RunOutPeriod();
    EXPECT_EQ(window->DeffenceStyleIndex(0), 0);
    EXPECT_EQ(window->DeffenceStyleIndex(1), 0);
    // Still one: putting the selectors back to index 0 at the period's end must not be taken for a
    // choice and written to the journal.
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::First), 1);
}

TEST_F(ConsoleClockTest, PlaceholderRecordsNothingAndIsSilent)
{
    StartGame();
    sounds.names.clear();
    // The selector still stands at index 0, the placeholder, so the handler has nothing to record
    // and plays no cue.
    window->CmbDeffenceStyle_Click(0);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::First), 0);
}

// ---------------------------------------------------------------- spinners

TEST_F(ConsoleClockTest, GameClockSpinnerMovesPlayingTimeOneSecondPerChange)
{
    StartStopped();
    ClockSpinner* spinner = Spinner(QStringLiteral("vsGameTime"));
    const int start = spinner->Value();
    // Checks every player on court, of both teams, against one expected time.
    auto expectAll = [this](const QString& time) {
        for (const QString& playTime : PlayTimesOnCourt())
            EXPECT_EQ(playTime, time);
    };
    // Less time on the clock means more time played: two steps down add two seconds to each
    // player.
    spinner->StepDown();
    spinner->StepDown();
    expectAll(QStringLiteral("0:00:02"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("04:58"));
    // A jump of two seconds is one change: one second.
    spinner->SetValue(start);
    expectAll(QStringLiteral("0:00:01"));

    // Back to 0:00:02 for everybody, then one player is set to zero. The step up takes a second
    // from each: the others drop to 0:00:01, while zero does not go negative.
    spinner->StepDown();
    game().Team(1).GameMember(3).SetPlayTime(QStringLiteral("0:00:00"));
    spinner->StepUp();
    EXPECT_EQ(game().Team(1).GameMember(3).PlayTime(), QStringLiteral("0:00:00")) << "zero stays zero";
    EXPECT_EQ(game().Team(0).GameMember(1).PlayTime(), QStringLiteral("0:00:01"));
}

TEST_F(ConsoleClockTest, ResetMovesNoPlayingTime)
{
    StartGame();
    clock.Seconds(5);
    PauseButton();
    const QStringList before = PlayTimesOnCourt();
    // Raises the clock from 295 to 300 s. The same change made on the spinner would take a second
    // from each player; a reset must leave the playing times alone.
    window->ResetGameClock();
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("05:00"));
    EXPECT_EQ(PlayTimesOnCourt(), before);
}

TEST_F(ConsoleClockTest, PlayingTimeThatReadsAsNoTimeCountsFromZero)
{
    StartStopped();
    // Text that is no time counts as zero, so one step gives 0:00:01. The other player's 00:09:59
    // is read with its two-digit hour, carries into the minutes and is written back with a
    // one-digit hour.
    game().Team(0).GameMember(1).SetPlayTime(QStringLiteral("DNP"));
    game().Team(0).GameMember(2).SetPlayTime(QStringLiteral("00:09:59"));
    Spinner(QStringLiteral("vsGameTime"))->StepDown();
    EXPECT_EQ(game().Team(0).GameMember(1).PlayTime(), QStringLiteral("0:00:01"));
    EXPECT_EQ(game().Team(0).GameMember(2).PlayTime(), QStringLiteral("0:10:00"));
}

TEST_F(ConsoleClockTest, ShotClockSpinnerShowsItsValue)
{
    StartStopped();
    Spinner(QStringLiteral("vs24Second"))->StepDown();
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:23"));
    // The first step up returns from 23 to 24; the second changes nothing, because 24 is the
    // spinner's upper limit.
    Spinner(QStringLiteral("vs24Second"))->StepUp();
    Spinner(QStringLiteral("vs24Second"))->StepUp();
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
}

TEST_F(ConsoleClockTest, ShotClockResetButtonKeepsTheClockAsItWas)
{
    StartGame();
    clock.Seconds(4);
    sounds.names.clear();
    // Resetting a running shot clock neither stops it nor touches the game clock's running state;
    // the button's own cue is all that sounds.
    Click(QStringLiteral("cmd24Reset"));
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_TRUE(window->IsClockRunning());
}

// ---------------------------------------------------------------- failures and first readings

TEST_F(ConsoleClockTest, FailedTickStopsTheClockAndShowsOneBox)
{
    StartStopped();
    Spinner(QStringLiteral("vsGameTime"))->SetValue(1);
    PauseButton();
    // A period the team fouls cannot be counted for makes the period's end fail.
    game().SetQuarter(42);
    // Five seconds are driven but one error is expected: the first failing tick must stop the
    // clock, or each later one would show another box.
    clock.Seconds(5);
    game().SetQuarter(QuarterCode::First);
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
    // The controls have to end up as after a normal pause, so that the scorer can correct the time
    // and go on.
    EXPECT_TRUE(Spinner(QStringLiteral("vsGameTime"))->isEnabled());
    errors.texts.clear();
}

TEST_F(ConsoleClockTest, EntryInTheFirstSecondCarriesTheFullTime)
{
    StartGame();
    // Scored before any tick, so the start itself must have given the model the full five minutes;
    // a time set only by ticks would be missing here. Topics of a period are numbered from 1.
    game().Team(0).GameMember(1).TwoPointShot();
    ASSERT_EQ(game().Journal().TopicCount(QuarterCode::First), 1);
    EXPECT_EQ(game().Journal().Topic(QuarterCode::First, 1).TimeOnQuarter(), QTime(0, 5, 0));
}

// ---------------------------------------------------------------- during the wait

TEST_F(ConsoleClockTest, ClearingTheResultsDuringTheWaitEndsTheCheck)
{
    StartStopped();
    // As the scorer does it: to the registration page, then its button.
    clock.duringWait = [this] {
        window->findChild<QAction*>(QStringLiteral("mnuViewRegist"))->trigger();
        // Puts the game back to practice while the check is still waiting further up the call
        // stack. On return the check must see that its period is gone and neither advance nor play
        // swit001.
        window->PanelRegist_ClearResult();
    };
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::Practice);
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("swit001")));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("05:00"));
    // The console is in standby again: start is offered and pause is not.
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdGamePause"))->isEnabled());
}

TEST_F(ConsoleClockTest, ClosingDuringTheWaitTouchesNothingAfterwards)
{
    StartStopped();
    clock.duringWait = [this] {
        // The answer No is prepared for the box shown on closing; it does not keep the window
        // open.
        boxes.answers = {MessageResult::No};
        window->close();
    };
    RunOutPeriod();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("swit001")));
    // A full wait takes at least 50 rounds, so fewer show that it was cut short rather than run to
    // its end on a closed window.
    EXPECT_LT(clock.waitRounds, 50) << "the wait ends with the window";
}

// ---------------------------------------------------------------- refresh

TEST_F(ConsoleClockTest, TeamFoulRefreshSurvivesALimitBelowTheShownCount)
{
    StartGame();
    for (int i = 0; i < 4; ++i)
        GiveTeamFoul(1);
    // The gauge is brought up to the model's four fouls before the limit is lowered, so that its
    // value lies above the new maximum.
    window->RefreshTeamFoul(1);
    auto* gauge = Find<FoulGauge>(QStringLiteral("gauFoul_1"));
    EXPECT_EQ(gauge->Value(), 4);
    game().Setting().SetTeamFoulMax(3);
    window->RefreshQuarterDisplay();
    EXPECT_EQ(gauge->Max(), 3);
    // The count is kept, not cut down to the limit: the gauge must accept a value of 4 with a
    // maximum of 3.
    EXPECT_EQ(gauge->Value(), 4);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_0"))->Max(), 3);
}

} // namespace
