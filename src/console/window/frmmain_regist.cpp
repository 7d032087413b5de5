// The main window's registration page and what its panel tells the window.
#include "console/window/frmmain.h"

#include "console/registration/panelregist.h"
#include "util/ui/guardedconnect.h"

// Creates the panel on the game in gmCurrent_, which must be set by then, and connects its
// signals. The panel does not touch the window itself: it reports a change, and the handlers here
// update the score board or the shot clock controls.
void frmMain::BuildRegistPage(QWidget* area, const QRect& rect)
{
    PanelRegist_ = new ::PanelRegist(*gmCurrent_, area);
    PanelRegist_->setGeometry(rect);
    ConnectGuarded(PanelRegist_, &PanelRegist::ChangeTeamName, this, [this](qint16 t) { PanelRegist_ChangeTeamName(t); });
    ConnectGuarded(PanelRegist_, &PanelRegist::ClearResult, this, [this] { PanelRegist_ClearResult(); });
    ConnectGuarded(PanelRegist_, &PanelRegist::ShotClockControlsVisible, this,
                   [this](bool visible) { SetShotClockControlsVisible(visible); });
}
