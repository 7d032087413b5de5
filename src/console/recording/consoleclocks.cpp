#include "console/recording/consoleclocks.h"

#include "model/game.h"
#include "model/mconst.h"
#include "model/playtime.h"
#include "model/team.h"
#include "platform/tickclock.h"
#include "util/soundcues.h"
#include "util/ui/errorbox.h"

#include <QScopedValueRollback>
#include <QTime>

ConsoleClocks::ConsoleClocks(TickClock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock)
{
}

ConsoleClocks::~ConsoleClocks()
{
    closing_ = true;
}

Game& ConsoleClocks::game() const
{
    return *game_;
}

bool ConsoleClocks::IsClockRunning() const
{
    return clock_.IsEnabled();
}

void ConsoleClocks::SetTimerEnabled(bool enabled)
{
    clock_.SetEnabled(enabled);
}

void ConsoleClocks::SetTeamRows(int t, bool statistics, bool substitution)
{
    state_.Statistics[t] = statistics;
    state_.Substitution[t] = substitution;
    ++state_.RowsSet;
}

void ConsoleClocks::SetEntryButtons(bool enabled)
{
    state_.DefenceEnabled = {enabled, enabled};
    state_.EntryButtons = enabled;
}

// ---------------------------------------------------------------- states

void ConsoleClocks::SetStandbyState()
{
    ++generation_;
    ResetGameClock();
    state_.GameTime.Enabled = false;
    state_.StartEnabled = true;
    state_.PauseEnabled = false;
    ResetShotClock();
    state_.ShotClock.Enabled = false;
    state_.ShotResetEnabled = false;
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, false);
        ResetTimeOutClock(t);
        state_.TimeOutButton[t] = false;
        state_.TimeOut[t].Enabled = false;
    }
    SetEntryButtons(false);
    state_.CoachesRows = true;
    emit Changed();
}

void ConsoleClocks::StartQuarter()
{
    if (game().Quarter() == QuarterCode::Practice) {
        game().ClearResult();
        game().NextQuarter();
        emit ResultsCleared();
        // The rules may have changed since standby reset the clocks.
        ResetGameClock();
        ResetShotClock();
        // The period starts at the full time: an entry in its first second
        // reads it, although the clock's value may not have changed.
        game().SetTimeOnQuarter(QTime(0, 0).addSecs(state_.GameTime.Seconds));
    }
    state_.GameTime.Enabled = false;
    state_.StartEnabled = false;
    state_.PauseEnabled = true;
    state_.PauseRunning = true;
    state_.ShotClock.Enabled = false;
    state_.ShotResetEnabled = true;
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, false);
        state_.TimeOutButton[t] = false;
    }
    SetEntryButtons(true);
    state_.CoachesRows = true;
    SetTimerEnabled(true);
    emit Changed();
}

void ConsoleClocks::ApplyClockRunning(bool running)
{
    state_.GameTime.Enabled = !running;
    state_.ShotClock.Enabled = !running;
    state_.PauseRunning = running;
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, true, !running);
        state_.TimeOutButton[t] = !running && game().Team(t).CanCurrentQuarterTimeOut();
    }
    state_.CoachesRows = true;
}

void ConsoleClocks::pauseGame()
{
    SetTimerEnabled(!clock_.IsEnabled());
    ApplyClockRunning(clock_.IsEnabled());
    emit Changed();
}

void ConsoleClocks::stopGame()
{
    if (!state_.PauseRunning)
        pauseGame();
}

void ConsoleClocks::PauseIfRunning()
{
    if (state_.PauseEnabled && state_.PauseRunning)
        pauseGame();
}

void ConsoleClocks::AdvanceQuarter()
{
    game().NextQuarter();
    if (game().Quarter() == QuarterCode::GameOver) {
        SetGameOverState();
        return;
    }
    emit QuarterChanged();
    ResetGameClock();
    state_.GameTime.Enabled = true;
    state_.StartEnabled = true;
    state_.PauseEnabled = false;
    ResetShotClock();
    state_.ShotClock.Enabled = true;
    state_.ShotResetEnabled = true;
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, false, true);
        ResetTimeOutClock(t);
        state_.TimeOutButton[t] = false;
        state_.TimeOut[t].Enabled = false;
    }
    SetEntryButtons(false);
    state_.CoachesRows = false;
    emit Changed();
}

void ConsoleClocks::SetGameOverState()
{
    ++generation_;
    emit QuarterChanged();
    state_.GameTime.Enabled = false;
    state_.StartEnabled = false;
    state_.PauseEnabled = false;
    state_.ShotClock.Enabled = false;
    state_.ShotResetEnabled = false;
    for (int t = 0; t < 2; ++t) {
        SetTeamRows(t, false, false);
        state_.TimeOutButton[t] = false;
        state_.TimeOut[t].Enabled = false;
    }
    SetEntryButtons(false);
    state_.CoachesRows = false;
    emit Changed();
}

// ---------------------------------------------------------------- clocks

void ConsoleClocks::ResetGameClock()
{
    const GameSetting& setting = game().Setting();
    const int minutes = game().IsExtraQuarter() ? setting.ExtraQuarterMinutes() : setting.QuarterMinutes();
    const int full = minutes * 60;
    state_.GameTime.Full = full;
    // A reset moves no playing time.
    if (state_.GameTime.Seconds != full) {
        state_.GameTime.Seconds = full;
        game().SetTimeOnQuarter(QTime(0, 0).addSecs(full));
    }
    emit Changed();
}

void ConsoleClocks::ResetShotClock()
{
    const int seconds = game().Setting().ShotClockSecond();
    state_.ShotClock.Full = seconds;
    state_.ShotClock.Seconds = seconds;
    emit Changed();
}

void ConsoleClocks::ResetTimeOutClock(int t)
{
    state_.TimeOut[t].Full = 60;
    state_.TimeOut[t].Seconds = 60;
    emit Changed();
}

void ConsoleClocks::SetGameTime(int seconds)
{
    const int before = state_.GameTime.Seconds;
    if (seconds == before)
        return;
    game().SetTimeOnQuarter(QTime(0, 0).addSecs(seconds));
    state_.GameTime.Seconds = seconds;
    MoveOnCourtPlayingTime(game(), seconds < before ? +1 : -1);
}

void ConsoleClocks::MoveGameTime(int seconds)
{
    SetGameTime(qBound(0, seconds, state_.GameTime.Full));
    emit Changed();
}

void ConsoleClocks::MoveShotClock(int seconds)
{
    state_.ShotClock.Seconds = qBound(0, seconds, state_.ShotClock.Full);
    emit Changed();
}

void ConsoleClocks::MoveTimeOut(int t, int seconds)
{
    seconds = qBound(0, seconds, state_.TimeOut[t].Full);
    if (seconds == state_.TimeOut[t].Seconds)
        return;
    state_.TimeOut[t].Seconds = seconds;
    if (seconds == 0) {
        if (timeOut_.Active && timeOut_.TeamIndex != t) {
            // The other team's countdown is not this spinner's to end.
            PlayBusy();
            FinishTimeOutOf(t);
        } else {
            timeOut_.TeamIndex = t;
            EndTimeOut();
        }
    }
    emit Changed();
}

void ConsoleClocks::SetShotClockShown(bool shown)
{
    state_.ShotClockShown = shown;
    emit Changed();
}

void ConsoleClocks::Tick()
{
    if (inTick_)
        return;
    const QScopedValueRollback<bool> inTick(inTick_, true);

    if (timeOut_.Active) {
        const int t = timeOut_.TeamIndex;
        MoveTimeOut(t, state_.TimeOut[t].Seconds - 1);
        if (state_.TimeOut[t].Seconds == 10)
            PlayWatch();
        emit Changed();
        return;
    }

    if (state_.ShotClockShown) {
        if (state_.ShotClock.Seconds > 0)
            --state_.ShotClock.Seconds;
        if (state_.ShotClock.Seconds >= 1 && state_.ShotClock.Seconds <= 5)
            PlayDecide();
    } else {
        state_.ShotClock.Enabled = false;
    }
    if (state_.GameTime.Seconds > 0)
        SetGameTime(state_.GameTime.Seconds - 1);
    emit Changed();

    if (!CheckEndOfPeriod())
        return;

    if (state_.ShotClock.Seconds == 0) {
        if (state_.ShotClockShown) {
            PlayBuzzer();
            ResetShotClock();
            // Only a running clock is paused: after the game's last tick the
            // caption already reads stopped and nothing is enabled again.
            if (state_.PauseRunning)
                pauseGame();
        } else {
            state_.ShotClock.Enabled = false;
        }
    }
    emit Changed();
}

bool ConsoleClocks::CheckEndOfPeriod()
{
    if (state_.GameTime.Seconds != 0)
        return true;
    const int quarter = game().Quarter();
    const int fouls0 = game().Team(0).QuarterFoulCount(quarter);
    const int fouls1 = game().Team(1).QuarterFoulCount(quarter);
    const quint64 generation = generation_;
    PlayBuzzer2();
    emit Changed();
    WaitMilliseconds(5000);
    // The game was set back or the console closed meanwhile: that command
    // already put the console in order.
    if (closing_ || generation != generation_)
        return false;

    const bool foulInWait = game().Team(0).QuarterFoulCount(quarter) != fouls0 ||
                            game().Team(1).QuarterFoulCount(quarter) != fouls1;
    if (!foulInWait && state_.PauseRunning) {
        AdvanceQuarter();
        PlaySwit001();
    }
    if (foulInWait)
        SetGameTime(1);
    if (game().Quarter() == QuarterCode::GameOver) {
        SetTimerEnabled(false);
        state_.PauseRunning = false;
    } else if (timeOut_.Active && !state_.PauseRunning) {
        // A time-out taken inside the wait holds the timer for its countdown:
        // toggling it twice would leave the running set up for the whole
        // time-out. The clock is stopped already; only the set is applied.
        ApplyClockRunning(false);
        state_.TimeOutButton[timeOut_.TeamIndex] = false;
    } else {
        stopGame();
        pauseGame();
    }
    emit PeriodEnded();
    emit Changed();
    return true;
}

void ConsoleClocks::FinishTimeOutOf(int t)
{
    ResetTimeOutClock(t);
    state_.TimeOutButton[t] = game().Team(t).CanCurrentQuarterTimeOut();
    state_.TimeOut[t].Enabled = false;
}

void ConsoleClocks::EndTimeOut()
{
    PlayBusy();
    timeOut_.Active = false;
    FinishTimeOutOf(timeOut_.TeamIndex);
    SetTimerEnabled(false);
    // Paused and resumed during the time-out: the caption must say stopped
    // too, or the next pause-if-running would start the clock.
    if (state_.PauseRunning && state_.PauseEnabled)
        ApplyClockRunning(false);
    emit Changed();
}

void ConsoleClocks::TakeOverTimeOut()
{
    timeOut_.Active = false;
}

void ConsoleClocks::WaitMilliseconds(quint32 ms)
{
    const quint32 start = clock_.TickCount();
    while (static_cast<quint32>(clock_.TickCount() - start) < ms && !closing_)
        clock_.RunPendingEvents();
}

void ConsoleClocks::RequestTimeOut(int t)
{
    // Errors here are ignored: the countdown still starts.
    IgnoreHandlerErrors([] { PlaySwit006(); });
    // No countdown runs while the model decides, its refusal box included:
    // ticks meanwhile would count down a time-out not yet granted.
    const TimeOutStateRecord before = timeOut_;
    SetTimerEnabled(false);
    timeOut_.Active = true;
    timeOut_.TeamIndex = t;
    IgnoreHandlerErrors([this, t] { game().Team(t).TimeOut(); });
    state_.TimeOutButton[t] = false;
    state_.TimeOut[t].Enabled = true;
    IgnoreHandlerErrors([this, t, &before] {
        const bool otherWasCounting = before.Active && before.TeamIndex != t;
        if (timeOut_.Active && otherWasCounting) {
            // Granted: this team takes the countdown over, and the other
            // team's time-out ends as a finished one does.
            FinishTimeOutOf(before.TeamIndex);
        } else if (!timeOut_.Active && before.Active) {
            // Refused: a countdown that was running goes on where it was.
            timeOut_ = before;
        }
        SetTimerEnabled(timeOut_.Active);
        if (!timeOut_.Active && state_.PauseRunning && state_.PauseEnabled)
            ApplyClockRunning(false);
    });
    emit Changed();
}

void ConsoleClocks::StopAfterFailure()
{
    SetTimerEnabled(false);
    // The game may be in no state to say which time-outs are left.
    IgnoreHandlerErrors([this] {
        if (state_.PauseRunning && state_.PauseEnabled)
            ApplyClockRunning(false);
    });
    emit Changed();
}

void ConsoleClocks::Close()
{
    // A time-out countdown would go on ticking behind a closed window.
    SetTimerEnabled(false);
    closing_ = true;
    ++generation_;
}
