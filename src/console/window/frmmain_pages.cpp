// The main window's score board and pages, and moving between them.
#include "console/window/frmmain.h"
#include "util/ui/errorbox.h"

#include "console/shared/consolelayout.h"
#include "console/window/pagecontainer.h"
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"
#include "console/registration/panelregist.h"
#include "console/average/teamaverage.h"
#include "model/game.h"
#include "platform/messagebox.h"
#include "platform/tabs.h"
#include "util/ui/guardedconnect.h"

#include <QGuiApplication>

#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QTabBar>

// Lays out both teams in one loop, index 0 in red on the left and 1 in blue on the right. The
// halves mirror each other: on the left the name ends at 600 + 2955 = 3555 and the score starts at
// 3660; on the right the score ends at 6180 + 735 = 6915 and the name starts at 7020, the same gap
// of 105 twips.
void frmMain::BuildScoreboard(QWidget* central)
{
    for (int t = 0; t < 2; ++t) {
        const quint32 colour = t == 0 ? ColourCode::Red : ColourCode::Blue;
        const int nameLeft = t == 0 ? 600 : 7020;
        const int scoreLeft = t == 0 ? 3660 : 6180;
        lblTeamChar_[t] = ConsoleLabel(central, "", t == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                                       Twips(t == 0 ? 240 : 10080, 540, 255, 375), ConsoleFont(15.75, true));
        lblTeamChar_[t]->setObjectName(IndexedName("lblTeamChar", t));
        SetTextColour(lblTeamChar_[t], colour);
        lblTeamChar_[t]->setAlignment(Qt::AlignCenter);

        // The frame and the label below use the same rectangle, so a change to one must be made to
        // the other.
        ShapeFrame(central, IndexedName("shpTeamName", t), Twips(nameLeft, 540, 2955, 375), colour);
        lblTeamName_[t] = ConsoleLabel(central, "", QString(), Twips(nameLeft, 540, 2955, 375), ConsoleFont(18));
        lblTeamName_[t]->setObjectName(IndexedName("lblTeamName", t));
        lblTeamName_[t]->setAlignment(Qt::AlignCenter);

        ShapeFrame(central, IndexedName("shpTeamScore", t), Twips(scoreLeft, 540, 735, 375), colour);
        // Shows 0 until RefreshTeamScore writes the game's total.
        lblTeamScore_[t] = ConsoleLabel(central, "", QStringLiteral("0"), Twips(scoreLeft, 540, 735, 375), ConsoleFont(18));
        lblTeamScore_[t]->setObjectName(IndexedName("lblTeamScore", t));
        lblTeamScore_[t]->setAlignment(Qt::AlignCenter);
    }
    QLabel* vs = ConsoleLabel(central, "lblVS", QStringLiteral("v s"), Twips(4740, 420, 975, 495), ConsoleFont(24, true));
    vs->setAlignment(Qt::AlignCenter);
}

// Builds the tab view first, because the page area's size decides the rectangle that the pages
// share. gmCurrent_ must already be set, since the pages built here take a reference to the game.
void frmMain::BuildPages(QWidget* central)
{
    tabView_ = new TabView(central);
    tabView_->setObjectName(QStringLiteral("tabView"));
    tabView_->setToolTip(QStringLiteral("Ctrlキー+Tabキーで移動します。"));
    tabView_->setGeometry(Twips(60, 1020, 10455, 7095));
    // Tabs are added in table order and later chosen by PageIndex, so the order of the table has
    // to agree with those numbers.
    for (const PageEntry& entry : PageTable)
        tabView_->AddTab(QString::fromUtf8(entry.caption));
    QFrame* area = tabView_->PageArea();
    // Sized by hand before contentsRect() is read below; otherwise the frame's inside would be
    // measured from an earlier size.
    area->resize(tabView_->width(), tabView_->height() - tabView_->TabBar()->sizeHint().height());

    // The containers end inside the page's frame, so its bottom edge shows.
    const QRect inside = area->contentsRect();
    QRect containerRect = Twips(120, 120, 10275, 6615);
    containerRect.setBottom(std::min(containerRect.bottom(), inside.bottom()));
    BuildRegistPage(area, containerRect);
    // Counts from 1 because the index is the page number that PageWidget uses; page 0 is the
    // registration panel and has no container here.
    for (int i = 1; i <= 2; ++i) {
        picView_[i] = new PageContainer(area);
        picView_[i]->setObjectName(IndexedName("picView", i));
        picView_[i]->setGeometry(containerRect);
        // Focus that lands on the bare container is handed to the tab view.
        ConnectGuarded(picView_[i], &PageContainer::GotFocus, this, [this] { tabView_->setFocus(); });
    }
    BuildPreviewPanels(area, containerRect);
    TeamAverage_ = new TeamAverage(*gmCurrent_, area);
    TeamAverage_->setObjectName(QStringLiteral("TeamAverage"));
    TeamAverage_->setGeometry(containerRect);

    // Each page's small title. The pages' own bottom rows reach down to the
    // frame, so a title at the foot would cover their buttons: it stands at
    // the free right end of the tab row instead, over nothing that takes a click.
    QTabBar* bar = tabView_->TabBar();
    const int titleHeight = PixelsFromTwips(180);
    for (const PageEntry& entry : PageTable) {
        // A reference to the array slot, so the assignment below stores the label where ShowPage
        // will look for it.
        QLabel*& title = pageTitles_[PageIndex(entry.page)];
        title = ConsoleLabel(tabView_, entry.titleName, QString::fromUtf8(entry.title), QRect(), ConsoleFont(9));
        const int width = title->sizeHint().width();
        // QRect::right() is the last column inside the rectangle, hence the + 1. With right() at
        // 99 and a title 30 wide, the title starts at 70 and ends on column 99.
        title->setGeometry(inside.right() + 1 - width, (bar->sizeHint().height() - titleHeight) / 2, width, titleHeight);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetTextColour(title, ColourCode::Blue);
        // The registration page is the one on view at the start; afterwards ShowPage switches the
        // titles.
        title->setVisible(entry.page == Page::Regist);
        title->raise();
    }
    // Connected last, because the handler reaches the pages and titles built above.
    ConnectGuarded(tabView_, &TabView::Click, this, [this](int previous) { tabView_Click(previous); });
}

// Callers use the result without testing it, so a new Page value needs a case here; otherwise they
// would get the null at the end.
QWidget* frmMain::PageWidget(Page page) const
{
    switch (page) {
    case Page::Regist:
        return PanelRegist_;
    case Page::GameRecord:
    case Page::Journal:
        // picView(1) and picView(2) carry their pages' numbers.
        return picView_[PageIndex(page)];
    case Page::ScoreSheet:
        return PanelPreview_;
    case Page::BoxScore:
        return PanelBoxscorePreview_;
    case Page::Average:
        return TeamAverage_;
    }
    return nullptr;
}

// Falls back to the registration page when the tab's number belongs to no page.
Page frmMain::CurrentPage() const
{
    return PageAt(tabView_->Tab()).value_or(Page::Regist);
}

// Sets the tab and nothing more. Hiding the old page and showing the new one is PageChanged's
// work, reached through the tab view's Click.
void frmMain::SelectPage(Page page)
{
    tabView_->SetTab(PageIndex(page));
}

void frmMain::Average()
{
    TeamAverage_->FillAll();
}

// Does not hide the page shown before; PageChanged does that first. The titles need no such step,
// as the loop sets every one of them.
void frmMain::ShowPage(Page page)
{
    PageWidget(page)->show();
    for (const PageEntry& entry : PageTable)
        pageTitles_[PageIndex(entry.page)]->setVisible(entry.page == page);
}

void frmMain::tabView_Click(int previousTab)
{
    PageChanged(PageAt(previousTab));
}

// Runs after the tab has moved, so CurrentPage() is already the new page and the old one comes in
// as previous, empty if its number matched no page. The order matters: the edited field is
// committed before Validate() reads the game, and the old page is hidden before the new one is
// shown.
void frmMain::PageChanged(std::optional<Page> previous)
{
    // A field still focused (a tab click takes no focus) counts before the check.
    if (previous == Page::Regist)
        PanelRegist_->CommitEditing();
    if (previous)
        PageWidget(*previous)->hide();
    // Leaving the recording page pauses a running game.
    if (previous == Page::GameRecord)
        PauseIfRunning();
    const Page shown = CurrentPage();
    ShowPage(shown);
    if (shown == Page::Average)
        Average();

    // Leaving registration with problems still shows the new page for a moment: the message
    // appears over it, then the tab is set back. The return skips the grids and the preview, which
    // would otherwise be drawn from data that failed the check. On the way back previous is the
    // page just left, not Regist, so the check does not run twice.
    if (previous == Page::Regist) {
        const QString problems = gmCurrent_->Validate();
        if (!problems.isEmpty()) {
            ShowMessageBox(this, MessageIcon::Exclamation, ApplicationTitle(), problems);
            SelectPage(Page::Regist);
            return;
        }
    }
    // Numbers may have been edited on the registration page, so the grids are filled again on each
    // arrival.
    if (shown == Page::GameRecord)
        RefreshPlayerGrids();
    ShowPreview(shown);
}
