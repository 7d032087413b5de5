// The console's time-out countdowns, one team's and both teams'.
#include "console/recording/consoleclockfixture.h"

#include "renderdir.h"

#include "console/recording/playersgrid.h"

#include <QDir>

namespace {

// ---------------------------------------------------------------- time-outs

TEST_F(ConsoleClockTest, TimeOutCountsDownWatchesAndEndsBusy)
{
    StartStopped();
    const int gameClock = GameClock();
    Click(QStringLiteral("cmdTimeOut_0"));
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});
    EXPECT_TRUE(window->TimeOutState().Active);
    EXPECT_TRUE(window->IsClockRunning());
    // The model files the time-out under the quarter it was taken in; the first one has number 1.
    EXPECT_EQ(game().Team(0).TimeOutted(1), QuarterCode::First);

    clock.Seconds(50);
    // 60 - 50 = 10 s left, with the watch cue already played.
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("00:10"));
    EXPECT_EQ(sounds.names.last(), QStringLiteral("watch"));
    EXPECT_EQ(GameClock(), gameClock) << "only the time-out counts";

    clock.Seconds(10);
    // The complete list shows that watch sounds once in the whole minute, and Busy only at the
    // end.
    EXPECT_EQ(sounds.names, (QStringList{"swit006", "watch", "Busy"}));
    // Once ended, the countdown is put back to the full minute and the button is offered again,
    // since a team has two time-outs in the first half.
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("01:00"));
    EXPECT_FALSE(window->TimeOutState().Active);
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdTimeOut_0"))->isEnabled());
    EXPECT_FALSE(Spinner(QStringLiteral("vsTimeOut_0"))->isEnabled());
    // The timer that served the time-out has to be off; had it been left on, these seconds would
    // come off the game clock.
    clock.Seconds(3);
    EXPECT_EQ(GameClock(), gameClock);
}

TEST_F(ConsoleClockTest, TimeOutSpinnerDrivenToZeroEndsTheTimeOutOnce)
{
    StartStopped();
    Click(QStringLiteral("cmdTimeOut_1"));
    // Shortens the countdown so that the next tick ends it. Going back to 60 afterwards changes
    // the spinner again and must not end the time-out a second time, hence the single Busy.
    Spinner(QStringLiteral("vsTimeOut_1"))->SetValue(1);
    clock.Seconds(1);
    EXPECT_EQ(sounds.names.count(QStringLiteral("Busy")), 1);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("01:00"));
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(ConsoleClockTest, RefusedTimeOutStartsNoCountdown)
{
    StartStopped();
    for (int i = 0; i < 2; ++i) {
        Click(QStringLiteral("cmdTimeOut_0"));
        // Lets the time-out run its full minute, so that the next request meets no countdown still
        // active.
        clock.Seconds(60);
    }
    ASSERT_TRUE(boxes.shown.empty());
    // The third request in the same half is the one the model refuses, with a box and no
    // countdown.
    Click(QStringLiteral("cmdTimeOut_0"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("注意！"));
    EXPECT_FALSE(window->TimeOutState().Active);
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdTimeOut_0"))->isEnabled());
    // The refused team's controls are switched as for a time-out under way, button off and spinner
    // on, although none is active.
    EXPECT_TRUE(Spinner(QStringLiteral("vsTimeOut_0"))->isEnabled());
    EXPECT_EQ(PauseCaption(), Stopped);
}

TEST_F(ConsoleClockTest, TimeOutEndingAfterPauseAndResumeLeavesTheClockStopped)
{
    StartStopped();
    Click(QStringLiteral("cmdTimeOut_0"));
    // The countdown keeps the timer on, so the first press stops it and the second starts it
    // again. That is why the caption reads as running after two presses, not one.
    PauseButton();
    PauseButton();
    ASSERT_EQ(PauseCaption(), Running);
    clock.Seconds(60);
    // The end of a time-out stops the clock even though it had been resumed in between; caption
    // and spinners must agree with that.
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);
    EXPECT_TRUE(Spinner(QStringLiteral("vsGameTime"))->isEnabled());

    // Leaving the page afterwards must not start the clock.
    window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(ConsoleClockTest, TimeOutTakenInsideTheWaitShowsTheStoppedSetAndCountsOn)
{
    StartStopped();
    clock.duringWait = [this] {
        // Stops the clock first, as the time-out button is usable only then. Both clicks happen
        // while the period-end check is still waiting.
        PauseButton();
        Click(QStringLiteral("cmdTimeOut_0"));
    };
    RunOutPeriod();
    ASSERT_TRUE(window->TimeOutState().Active);
    // The pause keeps the period from advancing, and the time-out's use of the timer must not be
    // mistaken for a clock that is still running.
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_TRUE(window->IsClockRunning()) << "the countdown holds the timer";
    EXPECT_EQ(PauseCaption(), Stopped);
    EXPECT_TRUE(Spinner(QStringLiteral("vsGameTime"))->isEnabled());
    EXPECT_TRUE(Find<PlayersGrid>(QStringLiteral("grdPlayers_0"))->EnabledChange());
    EXPECT_TRUE(Find<PlayersGrid>(QStringLiteral("grdPlayers_1"))->EnabledChange());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdTimeOut_0"))->isEnabled());
    EXPECT_TRUE(Spinner(QStringLiteral("vsTimeOut_0"))->isEnabled());
    // The picture is for looking at; no expectation rests on it.
    window->grab().save(QDir(RenderDir()).filePath(QStringLiteral("console-timeout-inside-the-wait.png")));

    clock.Seconds(30);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("00:30"));
    // The game clock already stands at zero, yet thirty ticks of the countdown neither move it nor
    // set off the period-end check.
    EXPECT_EQ(GameClock(), 0);
    clock.Seconds(30);
    EXPECT_FALSE(window->TimeOutState().Active);
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), Stopped);

    // Resumed, the next tick runs the check again and the period ends.
    PauseButton();
    clock.Seconds(1);
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
}

TEST_F(ConsoleClockTest, TimeOutCountdownSurvivesAReturnToStandby)
{
    StartStopped();
    Click(QStringLiteral("cmdTimeOut_0"));
    clock.Seconds(20);
    // Refills the countdown, which stood at 40 s, but does not end it.
    window->PanelRegist_ClearResult();
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("01:00"));
    EXPECT_TRUE(window->TimeOutState().Active);
    // It therefore takes a full 60 s more to finish, not the 40 that were left.
    clock.Seconds(60);
    EXPECT_FALSE(window->TimeOutState().Active);
    EXPECT_EQ(sounds.names.count(QStringLiteral("Busy")), 1);
    // The practice period's rule allows a time-out.
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdTimeOut_0"))->isEnabled());
}

// ---------------------------------------------------------------- one team's time-out against the other's

class TwoTimeOutsTest : public ConsoleClockTest
{
protected:
    // Team A has used both first-half time-outs; team B's countdown has run 10 s.
    void TeamBCountingWithTeamAExhausted()
    {
        StartStopped();
        for (int i = 0; i < 2; ++i) {
            Click(QStringLiteral("cmdTimeOut_0"));
            // Each time-out has to end before the next is asked for, or a new one would take over
            // the countdown.
            clock.Seconds(60);
        }
        Click(QStringLiteral("cmdTimeOut_1"));
        clock.Seconds(10);
        ASSERT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:50"));
        // Leaves only the sounds of the test's own steps.
        sounds.names.clear();
    }
};

TEST_F(TwoTimeOutsTest, RefusalLeavesTheOtherTeamsCountdownRunningWhereItWas)
{
    TeamBCountingWithTeamAExhausted();
    // Ticks fall due while the refusal box is open.
    boxes.whileOpen = [this] { clock.Seconds(3); };
    // The three seconds run while this call is still inside the box. The countdown has to be held
    // for that time, or team B would be at 00:47 instead of 00:50.
    window->cmdTimeOut_Click(0);
    boxes.whileOpen = nullptr;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("01:00")) << "the refused team never counts";
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:50")) << "nothing counted while the model decided";
    EXPECT_TRUE(window->TimeOutState().Active);
    EXPECT_EQ(window->TimeOutState().TeamIndex, 1);
    EXPECT_TRUE(window->IsClockRunning());

    // Once the box is closed, team B goes on from 50: five ticks give 45, and 45 more end its
    // time-out.
    clock.Seconds(5);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:45"));
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("01:00"));
    clock.Seconds(45);
    EXPECT_FALSE(window->TimeOutState().Active);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("01:00"));
    EXPECT_FALSE(window->IsClockRunning());
}

TEST_F(TwoTimeOutsTest, MovingTheRefusedTeamsSpinnerToZeroEndsOnlyThatTeamsTimeOut)
{
    TeamBCountingWithTeamAExhausted();
    window->cmdTimeOut_Click(0);
    ASSERT_TRUE(Spinner(QStringLiteral("vsTimeOut_0"))->isEnabled());
    // Zero on a spinner ends that team's time-out. Here team A has none counting, so only its
    // label and spinner are put back, while team B stays the active one and keeps the timer.
    Spinner(QStringLiteral("vsTimeOut_0"))->SetValue(0);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("01:00"));
    EXPECT_FALSE(Spinner(QStringLiteral("vsTimeOut_0"))->isEnabled());
    EXPECT_TRUE(window->TimeOutState().Active);
    EXPECT_EQ(window->TimeOutState().TeamIndex, 1);
    clock.Seconds(5);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:45"));
}

TEST_F(ConsoleClockTest, GrantedTimeOutTakesTheCountdownOverAndEndsTheOtherTeamsTimeOut)
{
    StartStopped();
    Click(QStringLiteral("cmdTimeOut_1"));
    clock.Seconds(3);
    ASSERT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:57"));
    // There is one countdown for both teams. A granted request moves it to team 0 and ends team
    // 1's time-out early, putting it back from 57 to 60 s and its controls back to normal.
    Click(QStringLiteral("cmdTimeOut_0"));
    EXPECT_EQ(window->TimeOutState().TeamIndex, 0);
    EXPECT_TRUE(window->TimeOutState().Active);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("01:00"));
    EXPECT_FALSE(Spinner(QStringLiteral("vsTimeOut_1"))->isEnabled());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdTimeOut_1"))->isEnabled());

    clock.Seconds(60);
    EXPECT_FALSE(window->TimeOutState().Active);
    // Team B's next time-out counts the full minute.
    Click(QStringLiteral("cmdTimeOut_1"));
    clock.Seconds(1);
    // Had the interrupted countdown kept its 57 s, this would read 00:56.
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:59"));
}

TEST_F(ConsoleClockTest, LeavingThePageDoesNotPauseATimeOutCountdown)
{
    StartStopped();
    Click(QStringLiteral("cmdTimeOut_1"));
    // The same step pauses a running game clock; a countdown has to go on, here from 60 to 55 s,
    // with the game clock still stopped.
    window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
    clock.Seconds(5);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_1")), QStringLiteral("00:55"));
    EXPECT_EQ(PauseCaption(), Stopped);
}

} // namespace
