// The console page ("ゲーム記録"): its controls' wiring, the clocks' state
// copied into them, and the handlers of its clock buttons and spinners.
#include "console/window/frmmain.h"

#include "console/recording/clockspinner.h"
#include "console/recording/coachesgrid.h"
#include "console/recording/foulgauge.h"
#include "console/recording/playersgrid.h"
#include "model/game.h"
#include "model/team.h"
#include "util/soundcues.h"
#include "util/ui/guardedconnect.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// Minutes and seconds, two digits each.
QString ClockText(int seconds)
{
    // 75 gives "01:15". Minutes are not carried into hours, so 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void frmMain::WireConsolePage()
{
    ConsolePage& c = console_;
    for (int t = 0; t < 2; ++t) {
        ConnectGuarded(c.grdPlayers[t], &PlayersGrid::ChangeScore, this, [this, t] { grdPlayers_ChangeScore(t); });
        ConnectGuarded(c.grdPlayers[t], &PlayersGrid::ChangeFoul, this, [this, t] { grdPlayers_ChangeFoul(t); });
        // These two ignore their errors inside.
        connect(c.cmdTimeOut[t], &QPushButton::clicked, this, [this, t] { cmdTimeOut_Click(t); });
        // The activated signal comes only from the user's choice, so setting the index in code, as
        // at the end of a period, does not run the handler.
        connect(c.CmbDeffenceStyle[t], &QComboBox::activated, this, [this, t] { CmbDeffenceStyle_Click(t); });
        ConnectGuarded(c.vsTimeOut[t], &ClockSpinner::Change, this, [this, t] { vsTimeOut_Change(t); });
    }
    ConnectGuarded(c.CoachesGrid1, &CoachesGrid::ChangeFoul, this, [this](qint16 t) { CoachesGrid1_ChangeFoul(t); });
    ConnectGuarded(c.vsGameTime, &ClockSpinner::Change, this, [this] { vsGameTime_Change(); });
    ConnectGuarded(c.vs24Second, &ClockSpinner::Change, this, [this] { vs24Second_Change(); });
    ConnectGuarded(c.cmdGameStart, &QPushButton::clicked, this, [this] { cmdGameStart_Click(); });
    ConnectGuarded(c.cmdGamePause, &QPushButton::clicked, this, [this] { cmdGamePause_Click(); });
    ConnectGuarded(c.cmd24Reset, &QPushButton::clicked, this, [this] { cmd24Reset_Click(); });

    ConnectGuarded(clocks_, &ConsoleClocks::Changed, this, [this] { ReflectClocks(); });
    ConnectGuarded(clocks_, &ConsoleClocks::ResultsCleared, this, [this] { RefreshAll(); });
    ConnectGuarded(clocks_, &ConsoleClocks::QuarterChanged, this, [this] { RefreshQuarterDisplay(); });
    ConnectGuarded(clocks_, &ConsoleClocks::PeriodEnded, this, [this] {
        for (QComboBox* selector : console_.CmbDeffenceStyle)
            selector->setCurrentIndex(0);
    });
}

void frmMain::ReflectClocks()
{
    // The rollback restores the flag on every way out, exceptions included. A flag left set would
    // make the spinners ignore the scorer from then on.
    const QScopedValueRollback<bool> reflecting(reflecting_, true);
    const ConsoleControlState& s = clocks_->State();
    ConsolePage& c = console_;
    auto show = [](ClockSpinner* spinner, QLabel* label, const ClockReading& reading) {
        // The full reading is the spinner's minimum, not its maximum, and is set first so that the
        // value arrives with its limit already in place.
        spinner->SetMin(reading.Full);
        spinner->SetValue(reading.Seconds);
        spinner->setEnabled(reading.Enabled);
        label->setText(ClockText(reading.Seconds));
    };
    show(c.vsGameTime, c.lblGameTime, s.GameTime);
    show(c.vs24Second, c.lbl24Second, s.ShotClock);
    for (int t = 0; t < 2; ++t)
        show(c.vsTimeOut[t], c.lblTimeOut[t], s.TimeOut[t]);
    c.cmdGameStart->setEnabled(s.StartEnabled);
    c.cmdGamePause->setEnabled(s.PauseEnabled);
    // One button serves both ways: its caption tells whether the next press stops or resumes the
    // clock.
    c.cmdGamePause->setText(s.PauseRunning ? QStringLiteral("時計停止") : QStringLiteral("時計再開"));
    c.cmd24Reset->setEnabled(s.ShotResetEnabled);
    // RowsSet is compared with the count last copied, so the player rows are touched only when it
    // has moved. With 3 copied and 4 in the state, the rows are set once and the next call skips
    // them.
    const bool rowsSet = rowsReflected_ != s.RowsSet;
    for (int t = 0; t < 2; ++t) {
        if (rowsSet) {
            c.grdPlayers[t]->SetEnabledResult(s.Statistics[t]);
            c.grdPlayers[t]->SetEnabledChange(s.Substitution[t]);
        }
        c.cmdTimeOut[t]->setEnabled(s.TimeOutButton[t]);
        c.CmbDeffenceStyle[t]->setEnabled(s.DefenceEnabled[t]);
        c.CmdFFoul[t]->setEnabled(s.EntryButtons);
    }
    // Stored after both teams' grids are done: if setting one throws, the old count stays and the
    // next change tries again.
    rowsReflected_ = s.RowsSet;
    c.cmdTOP1->setEnabled(s.EntryButtons);
    c.cmdTOP2->setEnabled(s.EntryButtons);
    // Set with the rows, not on every tick: setting it repaints the grid.
    if (rowsSet || c.CoachesGrid1->EnabledResult() != s.CoachesRows)
        c.CoachesGrid1->SetEnabledResult(s.CoachesRows);
    // The list type is spelled out because the controls have different classes, which an
    // initializer list cannot deduce to one pointer type. Visibility is separate from the enabled
    // states set above, which stay current while the controls are hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{c.lbl24Second, c.cmd24Reset, c.lblShotClock, c.vs24Second, c.Shape8})
        control->setVisible(s.ShotClockShown);
}

void frmMain::vsGameTime_Change()
{
    // Without this test, copying the state into the spinner would come back as a move by the
    // scorer. The other two spinner handlers rely on the same flag.
    if (!reflecting_)
        clocks_->MoveGameTime(console_.vsGameTime->Value());
}

void frmMain::vs24Second_Change()
{
    if (!reflecting_)
        clocks_->MoveShotClock(console_.vs24Second->Value());
}

void frmMain::vsTimeOut_Change(int t)
{
    if (!reflecting_)
        clocks_->MoveTimeOut(t, console_.vsTimeOut[t]->Value());
}

void frmMain::cmdGameStart_Click()
{
    PlaySwit006();
    StartQuarter();
}

void frmMain::cmdGamePause_Click()
{
    PlaySwit006();
    // Called for stopping and for resuming alike; this handler does not look at which caption the
    // button shows.
    pauseGame();
}

void frmMain::cmdTimeOut_Click(int t)
{
    clocks_->RequestTimeOut(t);
}

void frmMain::CmbDeffenceStyle_Click(int t)
{
    IgnoreHandlerErrors([this, t] {
        // Entry 0 is the selector's heading, not a style, so choosing it plays no sound and
        // records nothing.
        if (console_.CmbDeffenceStyle[t]->currentIndex() == 0)
            return;
        PlaySwit001();
        // The argument is the team's number, not the chosen style. The style stays in the
        // selector, where DeffenceStyleIndex reads it, so the selection must not be reset before
        // this call.
        gmCurrent_->Team(t).Deffence(static_cast<qint16>(t));
    });
}

void frmMain::cmd24Reset_Click()
{
    PlaySwit006();
    ResetShotClock();
}
