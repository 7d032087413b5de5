// The main window's score-sheet and box-score pages: one preview panel each,
// drawn when its page is shown and printed from the file commands.
#include "console/window/frmmain.h"

#include "console/shared/consolelayout.h"
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"

void frmMain::BuildPreviewPanels(QWidget* area, const QRect& rect)
{
    PanelPreview_ = new ::PanelPreview(*gmCurrent_, area);
    PanelPreview_->setObjectName(QStringLiteral("PanelPreview"));
    PanelPreview_->setGeometry(rect);
    PanelBoxscorePreview_ = new ::PanelBoxscorePreview(*gmCurrent_, area);
    PanelBoxscorePreview_->setObjectName(QStringLiteral("PanelBoxscorePreview"));
    PanelBoxscorePreview_->setGeometry(rect);
}

void frmMain::LoadPreviewPanels()
{
    for (PreviewPanel* panel : {static_cast<PreviewPanel*>(PanelPreview_), static_cast<PreviewPanel*>(PanelBoxscorePreview_)}) {
        panel->SetBackColor(ColourCode::ButtonFace);
        panel->hide();
    }
}

void frmMain::ShowPreview(Page page)
{
    if (page == Page::ScoreSheet)
        PanelPreview_->DoPreview();
    else if (page == Page::BoxScore)
        PanelBoxscorePreview_->DoPreview();
}
