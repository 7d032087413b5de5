#include "console/window/frmmain.h"

#include "console/shared/consolelayout.h"
#include "console/window/filecommands.h"
#include "console/window/frmversion.h"
#include "console/window/pagecontainer.h"
#include "console/registration/panelregist.h"
#include "console/recording/playersgrid.h"
#include "console/recording/popupchoice.h"
#include "console/average/teamaverage.h"
#include "model/game.h"
#include "model/mconst.h"
#include "platform/messagebox.h"
#include "platform/tickclock.h"
#include "util/paths.h"
#include "util/ui/guardedconnect.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>

frmMain::frmMain(TickClock* clock, QWidget* parent)
    : QMainWindow(parent)
    // Taken before the load: the pages are built on the game they show.
    , gmCurrent_(&CurrentGame())
    , clock_(clock ? clock : new TimerTickClock(this))
    , clocks_(new ConsoleClocks(*clock_, this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Korvex"));
    setWindowIcon(ProgramIcon());
    setFont(ConsoleFont(9));
    connect(clock_, &TickClock::Tick, this, [this] {
        GuardHandler([this] { tmrCountDown_Timer(); }, [this] { clocks_->StopAfterFailure(); });
    });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    central->setFixedSize(TwipsSize(10575, 8205));
    setCentralWidget(central);
    // The window is its client area and menu bar: nothing to enlarge into.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    BuildMenus();
    BuildToolbar(central);
    BuildScoreboard(central);
    BuildPages(central);
    console_ = ConsolePage::Build(picView_[1], *gmCurrent_);
    WireConsolePage();
    journal_ = new JournalPage(picView_[2], *this, this);
    recording_ = new RecordingCommands(console_, *this, this);
    Form_Load();
}

frmMain::~frmMain()
{
    if (gmCurrent_ && gmCurrent_->Console() == this)
        gmCurrent_->SetConsole(nullptr);
}

void frmMain::Form_Load()
{
    helpFilePath_ = AddTrailingBackslash(QCoreApplication::applicationDirPath()) + QStringLiteral("KRVX-HTMLHelp.html");
    GuardHandler([this] {
        gmCurrent_->SetConsole(this);
        clocks_->SetGame(gmCurrent_);
        journal_->SetGame(gmCurrent_);
        recording_->SetGame(gmCurrent_);
        for (int t = 0; t < 2; ++t)
            console_.grdPlayers[t]->SetTeam(&gmCurrent_->Team(t));
        PanelRegist_->SetBackColor(ColourCode::ButtonFace);
        for (int i = 1; i <= 2; ++i) {
            SetBackColour(picView_[i], ColourCode::ButtonFace);
            picView_[i]->hide();
        }
        InitJournalGrid();
        LoadPreviewPanels();
        TeamAverage_->hide();
        for (int t = 0; t < 2; ++t) {
            QComboBox* selector = console_.CmbDeffenceStyle[t];
            selector->clear();
            selector->addItem(QStringLiteral("DeffenceStyles"));
            for (int position = 1; position <= DeffenceStyleCount; ++position)
                selector->addItem(DeffenceStyleName(position));
            selector->setCurrentIndex(0);
        }
        gmCurrent_->SetTeamATurnOverPoint(0);
        gmCurrent_->SetTeamBTurnOverPoint(0);
        SetStandbyState();
        RefreshAll();
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A cancelled question, a cancelled or failed save: the window stays,
    // and so do the clocks and any countdown.
    bool mayClose = false;
    GuardHandler([this, &mayClose] { mayClose = Form_QueryUnload(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    clocks_->Close();
    // An open version box stays: the program ends with its last window, and
    // the window and its game end only then (main). The box holds nothing of
    // either.
    event->accept();
}

// ---------------------------------------------------------------- IConsole

int frmMain::DeffenceStyleIndex(int teamIndex) const
{
    return console_.CmbDeffenceStyle.at(teamIndex)->currentIndex();
}

void frmMain::ShowTimeOutRefusal(const QString& text)
{
    ShowMessageBox(this, MessageIcon::None, QStringLiteral("注意！"), text);
}
