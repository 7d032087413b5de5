/*
 * Joins the box score report to the shared preview panel by handing the base a name table, a
 * report factory and the game.
 */
#include "console/previews/panelboxscorepreview.h"

#include "reports/rboxscorecommander.h"

namespace {

const PreviewPanelNames BoxscoreNames = {
    "BoxscorePicView", "picBCanvas", "BvsbView", "BhsbView",  "CmdBCorner", "lblBZoom", u"ズーム倍率(&X)",
    "BfrmZoom",        true,         "optBZoom", "lblBColor", u"色(&V)",    "BfrmColor", "optBColor",
    false,             "CmdBoxscorePrint", u"印刷(&L)", u"ボックススコアをA4縦1枚に印刷します。",
};

std::unique_ptr<IPrintCommander> NewBoxscore(Game& game)
{
    // Init runs first, so the caller, who takes ownership, gets a report already given its game.
    auto report = std::make_unique<RBoxscoreCommander>();
    report->Init(game);
    return report;
}

} // namespace

PanelBoxscorePreview::PanelBoxscorePreview(Game& game, QWidget* parent, const PropertyBag* saved)
    : PreviewPanel(BoxscoreNames, NewBoxscore, game, parent, saved)
{
}
