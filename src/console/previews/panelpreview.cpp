/*
 * Sets up the shared preview panel for the score sheet: it supplies the widget names and captions,
 * and a factory that makes a score sheet report and gives it the game before handing it over.
 */
#include "console/previews/panelpreview.h"

#include "reports/scoresheetcommander.h"

namespace {

const PreviewPanelNames ScoreSheetNames = {
    "picView",  "picCanvas", "vsbView", "hsbView",  "cmdCorner", "lblZoom",  u"ズーム倍率(&Z):",
    "fraZoom",  false,       "optZoom", "lblColor", u"色(&C):",  "fraColor", "optColor",
    true,       "cmdPrint",  u"印刷(&P)", u"スコアシートをA4縦１枚に印刷します。",
};

std::unique_ptr<IPrintCommander> NewScoreSheet(Game& game)
{
    auto report = std::make_unique<RScoreSheetCommander>();
    report->Init(game);
    return report;
}

} // namespace

PanelPreview::PanelPreview(Game& game, QWidget* parent, const PropertyBag* saved)
    : PreviewPanel(ScoreSheetNames, NewScoreSheet, game, parent, saved)
{
}
