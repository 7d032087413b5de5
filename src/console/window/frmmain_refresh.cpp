// The main window's refresh routines and the events that call for them.
#include "console/window/frmmain.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/foulgauge.h"
#include "console/registration/panelregist.h"
#include "console/recording/playersgrid.h"
#include "model/game.h"
#include "model/team.h"
#include "util/ui/errorbox.h"

#include <QLabel>

// Reads the name from the game, so the game must hold the new name before this is called.
void frmMain::RefreshTeamName(int t)
{
    lblTeamName_[t]->setText(gmCurrent_->Team(t).Name());
}

void frmMain::RefreshTeamScore(int t)
{
    lblTeamScore_[t]->setText(QString::number(gmCurrent_->Team(t).TotalScore()));
}

// The count is that of the current quarter, so the gauge also has to be refreshed when the quarter
// changes, not just after a foul.
void frmMain::RefreshTeamFoul(int t)
{
    // Together, so that a limit below the shown count is never refused.
    console_.gauFoul[t]->SetMaxAndValue(gmCurrent_->Setting().TeamFoulMax(), gmCurrent_->Team(t).CurrentQuarterFoulCount());
}

// The gauges go with the quarter's text because their counts belong to the quarter.
void frmMain::RefreshQuarterDisplay()
{
    console_.lblQuarter->setText(gmCurrent_->QuarterString());
    RefreshTeamFoul(0);
    RefreshTeamFoul(1);
}

// Brings everything on the score board and the recording page that depends on the game up to date,
// for both teams. Covers what RefreshQuarterDisplay and RefreshPlayerGrids do separately.
void frmMain::RefreshScoreboard()
{
    console_.lblQuarter->setText(gmCurrent_->QuarterString());
    for (int t = 0; t < 2; ++t) {
        RefreshTeamName(t);
        RefreshTeamScore(t);
        RefreshTeamFoul(t);
        console_.grdPlayers[t]->ShowNumbers();
        console_.grdPlayers[t]->ShowResult();
    }
    console_.CoachesGrid1->ShowResult();
}

// The smaller refresh for arriving on the recording page: numbers and results, without names,
// scores or gauges.
void frmMain::RefreshPlayerGrids()
{
    for (PlayersGrid* grid : console_.grdPlayers) {
        grid->ShowNumbers();
        grid->ShowResult();
    }
    console_.CoachesGrid1->ShowResult();
}

// For changes that touch the whole game. It reads the game and changes nothing in it, so call it
// last.
void frmMain::RefreshAll()
{
    PanelRegist_->ShowContents();
    RefreshScoreboard();
    FillJournalGrid();
}

void frmMain::PanelRegist_ChangeTeamName(int t)
{
    GuardHandler([this, t] { RefreshTeamName(t); });
}

void frmMain::PanelRegist_ClearResult()
{
    // The results are cleared and the state is set before the refresh, which would otherwise show
    // the old figures.
    GuardHandler([this] {
        gmCurrent_->ClearResult();
        SetStandbyState();
        RefreshAll();
    });
}

void frmMain::grdPlayers_ChangeScore(int t)
{
    RefreshTeamScore(t);
}

void frmMain::grdPlayers_ChangeFoul(int t)
{
    RefreshTeamFoul(t);
}

// A coach's foul counts toward the bonus the scorer reads off the gauge.
void frmMain::CoachesGrid1_ChangeFoul(int t)
{
    RefreshTeamFoul(t);
}

