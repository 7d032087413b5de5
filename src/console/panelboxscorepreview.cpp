/*
 * Gives the shared preview panel the box score's control names and captions, plus a factory for a
 * page that draws nothing.
 */
#include "console/panelboxscorepreview.h"

#include "print/iprintcommander.h"

namespace {

const PreviewPanelNames BoxscoreNames = {
    "BoxscorePicView", "picBCanvas", "BvsbView", "BhsbView",  "CmdBCorner", "lblBZoom", u"ズーム倍率(&X)",
    "BfrmZoom",        true,         "optBZoom", "lblBColor", u"色(&V)",    "BfrmColor", "optBColor",
    false,             "CmdBoxscorePrint", u"印刷(&L)", u"ボックススコアをA4縦1枚に印刷します。",
};

class EmptyPage : public IPrintCommander
{
public:
    void ExecuteCommand(PrintEngine&) override {}
};

// The game goes unused; the parameter is there to fit the factory type the base takes.
std::unique_ptr<IPrintCommander> NewEmptyPage(Game&)
{
    return std::make_unique<EmptyPage>();
}

} // namespace

PanelBoxscorePreview::PanelBoxscorePreview(QWidget* parent, const PropertyBag* saved)
    : PreviewPanel(BoxscoreNames, NewEmptyPage, parent, saved)
{
}
