#pragma once

#include "model/iconsole.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class ClockSpinner;
class CoachesGrid;
class FoulGauge;
class Game;
class PageContainer;
class PlayersGrid;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class TabView;
class TickClock;
class Toolbar;
class frmVersion;

// The program's main window: score board, six pages, menus, toolbar and the
// console's clocks and states. It is the model's console.
class frmMain : public QMainWindow, public IConsole
{
    Q_OBJECT

public:
    struct TimeOutStateRecord
    {
        bool Active = false;
        int TeamIndex = 0;
    };

    static constexpr int PageCount = 6;

    // The clock drives the 1-second tick and the end-of-period wait; null
    // gives the program's timer. The window keeps a reference only.
    explicit frmMain(TickClock* clock = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // Public operations.
    void pauseGame();
    void stopGame();
    void TakeOverTimeOut() override;

    // IConsole.
    int DeffenceStyleIndex(int teamIndex) const override;
    int GameTimeSeconds() const override;
    void ShowTimeOutRefusal(const QString& text) override;

    // Console states and clocks. Standby and game over also end any
    // end-of-period wait in progress: New, Open and clearing the results
    // call PauseIfRunning, then one of them, and the wait does nothing more.
    void SetStandbyState();
    void StartQuarter();
    void PauseIfRunning();
    void AdvanceQuarter();
    void SetGameOverState();
    void ResetGameClock();
    void ResetShotClock();
    void ResetTimeOutClock(int t);
    void EndTimeOut();
    // False when the window closed or the game was set back during the
    // wait: the tick then leaves everything to that command.
    bool CheckEndOfPeriod();
    void WaitMilliseconds(quint32 ms);
    const TimeOutStateRecord& TimeOutState() const { return timeOutState_; }
    bool IsClockRunning() const;

    // The registration panel's shot-clock option.
    void SetShotClockControlsVisible(bool visible);

    // Refresh routines.
    void RefreshTeamName(int t);
    void RefreshTeamScore(int t);
    void RefreshTeamFoul(int t);
    void RefreshQuarterDisplay();
    void RefreshScoreboard();
    void RefreshPlayerGrids();
    void RefreshAll();

    QString HelpFilePath() const { return helpFilePath_; }
    TickClock& Clock() const { return *clock_; }
    frmVersion* VersionBox() const;

    // Events of the embedded components.
    void PanelRegist_ChangeTeamName(int t);
    void PanelRegist_ClearResult();
    void grdPlayers_ChangeScore(int t);
    void grdPlayers_ChangeFoul(int t);

    // Handlers, public so that the other console pieces and tests reach
    // them as the scorer does.
    void tmrCountDown_Timer();
    void cmdGameStart_Click();
    void cmdGamePause_Click();
    void cmdTimeOut_Click(int t);
    void CmbDeffenceStyle_Click(int t);
    void cmd24Reset_Click();
    void tabView_Click(int previousTab);
    void Toolbar_ButtonClick(const QString& key);
    void mnuHelpTOC_Click();
    void mnuHelpAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar(QWidget* central);
    void BuildScoreboard(QWidget* central);
    void BuildPages(QWidget* central);
    void BuildConsolePage(QWidget* page);
    void Form_Load();

    QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& rect,
                        const QString& toolTip);
    QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut);
    void ShowPage(int page);
    QWidget* PageWidget(int page) const;

    // One place for the control sets the states share.
    void SetTeamRows(int t, bool statistics, bool substitution);
    void SetEntryButtons(bool enabled);
    void SetCoachesRows(bool enabled);
    void ApplyClockRunning(bool running);
    void SetTimerEnabled(bool enabled);
    QString PauseCaption() const;

    void vsGameTime_Change();
    void vs24Second_Change();
    void vsTimeOut_Change(int t);
    void MovePlayingTime(int seconds);

    QPointer<Game> gmCurrent_;
    TickClock* clock_ = nullptr;
    QString helpFilePath_;
    TimeOutStateRecord timeOutState_;
    bool inTick_ = false;
    bool closing_ = false;
    // Moves on whenever the game is set back (standby, game over, close), so
    // that an end-of-period wait can tell the game it started with is gone.
    quint64 generation_ = 0;
    QPointer<frmVersion> versionBox_;

    Toolbar* Toolbar_ = nullptr;
    TabView* tabView_ = nullptr;
    std::array<QLabel*, PageCount> pageTitles_{};
    std::array<QLabel*, 2> lblTeamChar_{};
    std::array<QLabel*, 2> lblTeamName_{};
    std::array<QLabel*, 2> lblTeamScore_{};

    QWidget* PanelRegist_ = nullptr;
    std::array<PageContainer*, 3> picView_{}; // index 1 and 2 used
    QWidget* PanelPreview_ = nullptr;
    QWidget* PanelBoxscorePreview_ = nullptr;
    QWidget* TeamAverage_ = nullptr;

    std::array<FoulGauge*, 2> gauFoul_{};
    std::array<PlayersGrid*, 2> grdPlayers_{};
    CoachesGrid* CoachesGrid1_ = nullptr;
    QLabel* lblQuarter_ = nullptr;
    QLabel* lblGameTime_ = nullptr;
    ClockSpinner* vsGameTime_ = nullptr;
    QPushButton* cmdGameStart_ = nullptr;
    QPushButton* cmdGamePause_ = nullptr;
    QLabel* lblShotClock_ = nullptr;
    QLabel* lbl24Second_ = nullptr;
    ClockSpinner* vs24Second_ = nullptr;
    QFrame* Shape8_ = nullptr;
    QPushButton* cmd24Reset_ = nullptr;
    QPushButton* cmdUndo_ = nullptr;
    std::array<QPushButton*, 2> cmdTimeOut_{};
    std::array<QLabel*, 2> lblTimeOut_{};
    std::array<ClockSpinner*, 2> vsTimeOut_{};
    std::array<QComboBox*, 2> CmbDeffenceStyle_{};
    std::array<QPushButton*, 2> CmdFFoul_{};
    QPushButton* cmdTOP1_ = nullptr;
    QPushButton* cmdTOP2_ = nullptr;
};
