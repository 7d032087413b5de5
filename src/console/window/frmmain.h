#pragma once

#include "console/journal/journalpage.h"
#include "console/recording/consoleclocks.h"
#include "console/recording/consolepage.h"
#include "console/recording/recordingcommands.h"
#include "console/shared/pages.h"
#include "model/iconsole.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class FileCommands;
class FileCommandsHost;
class PanelBoxscorePreview;
class PanelPreview;
class Game;
class PageContainer;
class PanelRegist;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class TabView;
class TeamAverage;
class TickClock;
class Toolbar;
class frmVersion;

// The program's main window: score board, six pages, menus, toolbar; the
// model's console. It wires the pieces that hold the work: the console
// page's controls (ConsolePage), its clocks and states (ConsoleClocks), its
// recording buttons (RecordingCommands), the journal page (JournalPage), and
// one frmmain_<concern>.cpp per page or command group.
class frmMain : public QMainWindow, public IConsole, private JournalPageHost, private RecordingCommandsHost
{
    Q_OBJECT

public:
    using TimeOutStateRecord = ::TimeOutStateRecord;

    static constexpr int PageCount = ::PageCount;

    // The clock drives the 1-second tick and the end-of-period wait; null
    // gives the program's timer. The window keeps a reference only.
    explicit frmMain(TickClock* clock = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // Public operations.
    void pauseGame() { clocks_->pauseGame(); }
    void stopGame() { clocks_->stopGame(); }
    void TakeOverTimeOut() override { clocks_->TakeOverTimeOut(); }

    // IConsole.
    int DeffenceStyleIndex(int teamIndex) const override;
    int GameTimeSeconds() const override { return clocks_->State().GameTime.Seconds; }
    void ShowTimeOutRefusal(const QString& text) override;

    // Console states and clocks (kept by ConsoleClocks). Standby and game
    // over also end any end-of-period wait in progress: New, Open and
    // clearing the results call PauseIfRunning, then one of them, and the
    // wait does nothing more.
    void SetStandbyState() { clocks_->SetStandbyState(); }
    void StartQuarter() { clocks_->StartQuarter(); }
    void PauseIfRunning() { clocks_->PauseIfRunning(); }
    void AdvanceQuarter() { clocks_->AdvanceQuarter(); }
    void SetGameOverState() { clocks_->SetGameOverState(); }
    void ResetGameClock() { clocks_->ResetGameClock(); }
    void ResetShotClock() { clocks_->ResetShotClock(); }
    void ResetTimeOutClock(int t) { clocks_->ResetTimeOutClock(t); }
    void EndTimeOut() { clocks_->EndTimeOut(); }
    // False when the window closed or the game was set back during the
    // wait: the tick then leaves everything to that command.
    bool CheckEndOfPeriod() { return clocks_->CheckEndOfPeriod(); }
    void WaitMilliseconds(quint32 ms) { clocks_->WaitMilliseconds(ms); }
    const TimeOutStateRecord& TimeOutState() const { return clocks_->TimeOutState(); }
    bool IsClockRunning() const { return clocks_->IsClockRunning(); }
    ConsoleClocks& Clocks() const { return *clocks_; }

    // The registration panel's shot-clock option.
    void SetShotClockControlsVisible(bool visible) { clocks_->SetShotClockShown(visible); }

    // Refresh routines.
    void RefreshTeamName(int t);
    void RefreshTeamScore(int t) override;
    void RefreshTeamFoul(int t) override;
    void RefreshQuarterDisplay();
    void RefreshScoreboard();
    void RefreshPlayerGrids();
    void RefreshAll();

    // The registration page (page 0).
    ::PanelRegist* RegistPanel() const { return PanelRegist_; }
    QString HelpFilePath() const { return helpFilePath_; }
    TickClock& Clock() const { return *clock_; }
    frmVersion* VersionBox() const;

    // Events of the embedded components.
    void PanelRegist_ChangeTeamName(int t);
    void PanelRegist_ClearResult();
    void grdPlayers_ChangeScore(int t);
    void grdPlayers_ChangeFoul(int t);
    void CoachesGrid1_ChangeFoul(int t);

    // Handlers, public so that the other console pieces and tests reach
    // them as the scorer does.
    void tmrCountDown_Timer() { clocks_->Tick(); }
    void cmdGameStart_Click();
    void cmdGamePause_Click();
    void cmdTimeOut_Click(int t);
    void CmbDeffenceStyle_Click(int t);
    void cmd24Reset_Click();
    // The tab control's click, with the tab shown before.
    void tabView_Click(int previousTab);
    void Toolbar_ButtonClick(const QString& key);
    void mnuHelpTOC_Click();
    void mnuHelpAbout_Click();

    // The journal page, kept by JournalPage; the displays that follow a
    // removal are in frmmain_journal.cpp.
    void InitJournalGrid() { journal_->InitJournalGrid(); }
    void FillJournalGrid() { journal_->FillJournalGrid(); }
    void grdJournal_AddItem(int Quarter, int Index) { journal_->grdJournal_AddItem(Quarter, Index); }
    void gmCurrent_JournalAfterInsert(int Quarter, int TopicIndex) { journal_->JournalAfterInsert(Quarter, TopicIndex); }
    void gmCurrent_JournalAfterDelete(int Quarter, int TopicIndex, int TeamIndex)
    {
        journal_->JournalAfterDelete(Quarter, TopicIndex, TeamIndex);
    }
    void tabJournal_Click(int previousTab) { journal_->tabJournal_Click(previousTab); }
    void cmdDeleteJournal_Click() { journal_->cmdDeleteJournal_Click(); }

    // Recording from the console's buttons, kept by RecordingCommands.
    void cmdTOP1_Click() { recording_->cmdTOP_Click(0); }
    void cmdTOP2_Click() { recording_->cmdTOP_Click(1); }
    void mnuTOP1Two_Click(int i) { recording_->mnuTOPTwo_Click(0, i); }
    void mnuTOP1Three_Click(int i) { recording_->mnuTOPThree_Click(0, i); }
    void mnuTOP2Two_Click(int i) { recording_->mnuTOPTwo_Click(1, i); }
    void mnuTOP2Three_Click(int i) { recording_->mnuTOPThree_Click(1, i); }
    void CmdFFoul_Click(int t) { recording_->CmdFFoul_Click(t); }
    void BuildFightingFoulMenu(int t) { recording_->BuildFightingFoulMenu(t); }
    // For the team of the last fighting-foul button pressed.
    void RecordFightingFoul(int k) { recording_->RecordFightingFoul(FightingFoulTeam(), k); }
    int FightingFoulTeam() const { return recording_->FightingFoulTeam(); }
    void mnuFoulF_Click(int i) { recording_->mnuFoulF_Click(0, i); }
    void mnuFoulF2_Click(int i) { recording_->mnuFoulF_Click(1, i); }
    void cmdUndo_Click() { recording_->cmdUndo_Click(); }

    // File commands (frmmain_files.cpp).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuBoxscorePrint_Click();
    void mnuFileExit_Click();
    // The shared file dialogs, owned by this window: the chosen full path, or
    // empty text when the scorer cancels or the dialog fails.
    QString GetOpenFileName(const QString& FileName, const QString& Filter);
    QString GetSaveFileName(const QString& FileName, const QString& Filter);
    void LoadGame(const QString& name);
    bool SaveGame(bool saveAs);
    // Runs before the window closes, however that was asked for; false keeps
    // it open.
    bool Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // frmmain_menus.cpp
    void BuildMenus();
    void BuildToolbar(QWidget* central);
    QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut);
    // frmmain_pages.cpp
    void BuildScoreboard(QWidget* central);
    void BuildPages(QWidget* central);
    // Moves between pages: hides the previous one, shows the selected one,
    // checks the registration page on leaving it.
    void PageChanged(std::optional<Page> previous);
    void ShowPage(Page page);
    QWidget* PageWidget(Page page) const;
    Page CurrentPage() const;
    // Selecting another page raises the tab control's click.
    void SelectPage(Page page);
    // Fills the comparison page from the current game; errors pass on.
    void Average();
    // frmmain_previews.cpp
    void BuildPreviewPanels(QWidget* area, const QRect& rect);
    void LoadPreviewPanels();
    // The score sheet or box score drawn afresh when its page is shown;
    // errors pass on.
    void ShowPreview(Page page);
    // frmmain_console.cpp
    void WireConsolePage();
    void ReflectClocks();
    void vsGameTime_Change();
    void vs24Second_Change();
    void vsTimeOut_Change(int t);
    // frmmain_journal.cpp
    void SetJournalGridHeader() { journal_->SetJournalGridHeader(); }
    void JournalEntryRemoved(int t) override;
    void JournalRowsDeleted() override;
    // frmmain_regist.cpp
    void BuildRegistPage(QWidget* area, const QRect& rect);
    // frmmain_files.cpp
    friend class MainWindowFileHost;
    FileCommands Files();
    // frmmain.cpp
    void Form_Load();

    QPointer<Game> gmCurrent_;
    TickClock* clock_ = nullptr;
    ConsoleClocks* clocks_ = nullptr;
    QString helpFilePath_;
    QPointer<frmVersion> versionBox_;
    std::unique_ptr<FileCommandsHost> fileHost_;
    // Set while the clocks' state is copied into the controls: the spinners'
    // own change events then move nothing.
    bool reflecting_ = false;
    quint64 rowsReflected_ = 0;

    Toolbar* Toolbar_ = nullptr;
    TabView* tabView_ = nullptr;
    std::array<QLabel*, PageCount> pageTitles_{};
    std::array<QLabel*, 2> lblTeamChar_{};
    std::array<QLabel*, 2> lblTeamName_{};
    std::array<QLabel*, 2> lblTeamScore_{};

    ::PanelRegist* PanelRegist_ = nullptr;
    std::array<PageContainer*, 3> picView_{}; // index 1 and 2 used
    ::PanelPreview* PanelPreview_ = nullptr;
    ::PanelBoxscorePreview* PanelBoxscorePreview_ = nullptr;
    ::TeamAverage* TeamAverage_ = nullptr;

    // The console page's controls, and its recording buttons with their popups.
    ConsolePage console_;
    RecordingCommands* recording_ = nullptr;
    JournalPage* journal_ = nullptr;
};
