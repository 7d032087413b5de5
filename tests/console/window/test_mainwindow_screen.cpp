// What the main window shows, measured: clock digits against their frames,
// the page titles, the tab frame and the window's size.
#include "console/support/consolefixture.h"

#include "platform/tabs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QTabBar>

namespace {

struct ClockCase
{
    const char* label;
    const char* spinner;
    // The widest reading the clock shows.
    const char* reading;
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.label;
}

class ClockDigitsTest : public ConsoleFixture, public ::testing::WithParamInterface<ClockCase>
{
};

// The reading, with the label's indent, ends before the spinner beside it
// (which for the time-out clocks lies over the label's right end).
TEST_P(ClockDigitsTest, ReadingFitsBeforeItsSpinner)
{
    auto* label = Find<QLabel>(QLatin1String(GetParam().label));
    auto* spinner = Find<QWidget>(QLatin1String(GetParam().spinner));
    const int room = std::min(label->width(), spinner->x() - label->x());
    const int indent = std::max(label->indent(), 0);
    const int width = QFontMetrics(label->font()).horizontalAdvance(QLatin1String(GetParam().reading));
    EXPECT_LE(indent + width, room) << "room " << room;
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockDigitsTest,
                         ::testing::Values(ClockCase{"lblGameTime", "vsGameTime", "10:00"},
                                           ClockCase{"lbl24Second", "vs24Second", "00:30"},
                                           ClockCase{"lblTimeOut_0", "vsTimeOut_0", "01:00"},
                                           ClockCase{"lblTimeOut_1", "vsTimeOut_1", "01:00"}));

const char* const ViewItems[] = {"mnuViewRegist",  "mnuViewGameRecord",      "mnuViewJuarnal",
                                 "mnuViewPreview", "mnuViewBoxScorePreview", "mnuViewAveragePreview"};
const char* const Containers[] = {"PanelRegist", "picView_1", "picView_2", "PanelPreview", "PanelBoxscorePreview",
                                  "TeamAverage"};

class PageTitleTest : public ConsoleFixture, public ::testing::WithParamInterface<int>
{
};

// Every page's title shows while its page does, on top where it stands, and
// covers neither a tab nor the page's own controls.
TEST_P(PageTitleTest, ShowsOnItsPageOverNothingThatTakesAClick)
{
    const int page = GetParam();
    window->findChild<QAction*>(QLatin1String(ViewItems[page]))->trigger();
    auto* tabs = Find<TabView>(QStringLiteral("tabView"));
    ASSERT_EQ(tabs->Tab(), page);
    for (int other = 0; other < frmMain::PageCount; ++other) {
        auto* title = Find<QLabel>(QStringLiteral("Label%1").arg(other + 2));
        EXPECT_EQ(title->isVisible(), other == page) << other;
    }
    auto* title = Find<QLabel>(QStringLiteral("Label%1").arg(page + 2));
    ASSERT_NE(title->parentWidget(), nullptr);
    const QRect shown = title->geometry();
    EXPECT_EQ(title->parentWidget()->childAt(shown.center()), title);
    EXPECT_GE(QFontMetrics(title->font()).horizontalAdvance(title->text()), 1);
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), shown.width());

    const QRect onTabs(title->mapTo(tabs, QPoint(0, 0)), shown.size());
    EXPECT_TRUE(tabs->rect().contains(onTabs));
    for (int tab = 0; tab < tabs->TabCount(); ++tab)
        EXPECT_FALSE(tabs->TabBar()->tabRect(tab).intersects(onTabs)) << tab;
    auto* container = Find<QWidget>(QLatin1String(Containers[page]));
    const QRect containerOnTabs(container->mapTo(tabs, QPoint(0, 0)), container->size());
    EXPECT_FALSE(containerOnTabs.intersects(onTabs));
}

INSTANTIATE_TEST_SUITE_P(SixPages, PageTitleTest, ::testing::Range(0, frmMain::PageCount));

class MainWindowScreen : public ConsoleFixture
{
};

// The containers stay inside the page's frame, so all four of its edges show.
TEST_F(MainWindowScreen, ContainersLeaveTheTabFramesEdgesShowing)
{
    QFrame* area = Find<TabView>(QStringLiteral("tabView"))->PageArea();
    ASSERT_GT(area->frameWidth(), 0);
    for (const char* name : Containers) {
        const QRect container = Find<QWidget>(QLatin1String(name))->geometry();
        EXPECT_TRUE(area->contentsRect().contains(container))
            << name << " bottom " << container.bottom() << " inside " << area->contentsRect().bottom();
        EXPECT_EQ(container.topLeft(), QPoint(8, 8)) << name;
        EXPECT_EQ(container.width(), 685) << name;
    }
}

// The client area stays the layout's; the window cannot be made larger.
TEST_F(MainWindowScreen, MainWindowKeepsItsSize)
{
    const QSize shown = window->size();
    EXPECT_EQ(window->centralWidget()->size(), QSize(705, 547));
    EXPECT_EQ(window->minimumSize(), shown);
    EXPECT_EQ(window->maximumSize(), shown);
    window->resize(shown + QSize(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), shown);
    EXPECT_EQ(window->centralWidget()->size(), QSize(705, 547));
}

} // namespace
