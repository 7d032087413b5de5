// What the journal page ("ジャーナル", JournalPage) asks of the window: the
// displays of the other pages that follow a removed entry.
#include "console/window/frmmain.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/playersgrid.h"

void frmMain::JournalEntryRemoved(int t)
{
    RefreshTeamScore(t);
    RefreshTeamFoul(t);
    console_.grdPlayers[t]->ShowResult();
    console_.CoachesGrid1->ShowResult();
    // A removed disqualifying foul brings the person back: his cells take
    // clicks again at once.
    console_.grdPlayers[t]->RepaintEnabledRows();
    console_.CoachesGrid1->RepaintEnabledRows();
}

void frmMain::JournalRowsDeleted()
{
    for (int t = 0; t < 2; ++t) {
        RefreshTeamScore(t);
        console_.grdPlayers[t]->ShowResult();
    }
}
