#pragma once

#include "model/game.h"

#include <QObject>
#include <QPointer>

#include <array>

class TickClock;

// One clock as its spinner and label show it.
struct ClockReading
{
    int Seconds = 0;
    int Full = 0; // the spinner's top end
    bool Enabled = false;
};

// Everything the console's clocks and states decide about the console page's
// controls. The window copies it into them after every change.
struct ConsoleControlState
{
    ClockReading GameTime;
    ClockReading ShotClock;
    std::array<ClockReading, 2> TimeOut;
    bool StartEnabled = false;
    bool PauseEnabled = false;
    // The pause button's caption: "時計停止" while true, "時計再開" while false.
    bool PauseRunning = true;
    bool ShotResetEnabled = false;
    bool ShotClockShown = true;
    std::array<bool, 2> TimeOutButton{};
    std::array<bool, 2> DefenceEnabled{};
    std::array<bool, 2> Statistics{};
    std::array<bool, 2> Substitution{};
    bool EntryButtons = false; // fighting fouls and turnover points
    bool CoachesRows = false;
    // Moves on whenever the rows are set, changed or not: the grids repaint
    // their rows each time.
    quint64 RowsSet = 0;
};

struct TimeOutStateRecord
{
    bool Active = false;
    int TeamIndex = 0;
};

// The console states, the game clock, the shot clock and the two time-out
// clocks, the 1-second tick and the end-of-period wait, without a widget.
class ConsoleClocks : public QObject
{
    Q_OBJECT

public:
    // The clock is kept by reference only.
    explicit ConsoleClocks(TickClock& clock, QObject* parent = nullptr);
    ~ConsoleClocks() override;

    void SetGame(Game* game) { game_ = game; }
    const ConsoleControlState& State() const { return state_; }
    const TimeOutStateRecord& TimeOutState() const { return timeOut_; }
    bool IsClockRunning() const;
    TickClock& Clock() const { return clock_; }

    // States. Standby and game over also end any end-of-period wait in
    // progress: the wait then does nothing more.
    void SetStandbyState();
    void StartQuarter();
    void pauseGame();
    void stopGame();
    void PauseIfRunning();
    void AdvanceQuarter();
    void SetGameOverState();
    void ResetGameClock();
    void ResetShotClock();
    void ResetTimeOutClock(int t);
    void EndTimeOut();
    void TakeOverTimeOut();
    // A tick failed: the timer stops (and the console shows the clock
    // stopped) before the error is shown, so it is shown once.
    void StopAfterFailure();
    // False when the console closed or the game was set back during the
    // wait: the tick then leaves everything to that command.
    bool CheckEndOfPeriod();
    void WaitMilliseconds(quint32 ms);

    // The 1-second tick; a tick arriving inside another does nothing.
    void Tick();
    // The time-out button of team t.
    void RequestTimeOut(int t);
    void SetShotClockShown(bool shown);
    // The scorer moved a spinner to that value.
    void MoveGameTime(int seconds);
    void MoveShotClock(int seconds);
    void MoveTimeOut(int t, int seconds);
    // The window closes: a running game clock pauses, the timer stops and a
    // wait in progress ends.
    void Close();

signals:
    // The state changed: reflect it into the controls.
    void Changed();
    // Results cleared and the first period begun from practice.
    void ResultsCleared();
    // The game moved on to another period (or to game over).
    void QuarterChanged();
    // A period's end was handled: the defence selectors go back to their title.
    void PeriodEnded();

private:
    Game& game() const;
    void SetTimerEnabled(bool enabled);
    void ApplyClockRunning(bool running);
    void SetTeamRows(int t, bool statistics, bool substitution);
    void SetEntryButtons(bool enabled);
    void SetGameTime(int seconds);
    // Team t's time-out clock back at the full minute, its spinner off.
    void FinishTimeOutOf(int t);

    TickClock& clock_;
    QPointer<Game> game_;
    ConsoleControlState state_;
    TimeOutStateRecord timeOut_;
    bool inTick_ = false;
    bool closing_ = false;
    // Moves on whenever the game is set back (standby, game over, close), so
    // that an end-of-period wait can tell the game it started with is gone.
    quint64 generation_ = 0;
};
