/*
 * Checks the one-second clock, the tab view, the toolbar and the message box seam through their
 * own calls and signals, without a main window. The tab tests share a fixture that logs each Click
 * and can answer one by selecting the first tab again. The message box test installs a recorder
 * for its own scope, so no box waits for a user.
 */
#include "platform/messagebox.h"
#include "platform/tabs.h"
#include "platform/tickclock.h"
#include "platform/toolbar.h"
#include "support/recordingmessagebox.h"

#include <QAction>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(TimerTickClock, TicksEverySecondOnAPreciseTimerThatARepeatedStartDoesNotShift)
{
    TimerTickClock clock;
    auto* timer = clock.findChild<QTimer*>(QStringLiteral("tmrCountDown"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(clock.IsEnabled());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(timer->isSingleShot());

    clock.SetEnabled(true);
    // Starting a running QTimer again stops it and takes a new timer id. The same id after the
    // second SetEnabled(true) shows that the second under way was not begun afresh.
    const int timerId = timer->timerId();
    clock.SetEnabled(true);
    EXPECT_EQ(timer->timerId(), timerId);
    clock.SetEnabled(false);
    EXPECT_FALSE(clock.IsEnabled());
}

TEST(TimerTickClock, TickCountMovesForward)
{
    TimerTickClock clock;
    const quint32 start = clock.TickCount();
    clock.RunPendingEvents();
    // The unsigned difference stays right when the count wraps between the two readings: from
    // 0xFFFFFFFF to 0 is 1.
    EXPECT_GE(clock.TickCount() - start, 1u);
}

class TabViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* caption : {"a", "b", "c"})
            tabs.AddTab(QLatin1String(caption));
        // Connected after the three tabs are in, so the log holds nothing that adding them may
        // raise.
        connect();
    }
    void connect()
    {
        // The click is logged before SetTab(0) raises the next one from inside this handler, which
        // keeps the log in order. Clearing bounceBackFrom first makes the bounce happen once per
        // setting.
        QObject::connect(&tabs, &TabView::Click, [this](int previous) {
            clicks.push_back({previous, tabs.Tab()});
            if (bounceBackFrom == tabs.Tab()) {
                bounceBackFrom = -1;
                tabs.SetTab(0);
            }
        });
    }

    TabView tabs;
    std::vector<std::pair<int, int>> clicks; // previous, current
    // -1 is none of the three tabs' indexes, so a test gets no bounce unless it sets one.
    int bounceBackFrom = -1;
};

TEST_F(TabViewTest, ClickTellsThePreviousTabAndNothingForTheCurrentOne)
{
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.SetTab(0);
    EXPECT_TRUE(clicks.empty());
    tabs.SetTab(2);
    tabs.SetTab(1);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}}));
}

TEST_F(TabViewTest, SelectingAgainInsideTheHandlerRaisesItOnceMore)
{
    bounceBackFrom = 2;
    // Selecting 2 logs {0, 2}; the handler selects 0 and logs {2, 0} before this call returns.
    tabs.SetTab(2);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}}));
}

TEST_F(TabViewTest, CtrlTabWrapsAroundBothWays)
{
    // Qt delivers Shift+Tab as Key_Backtab. From tab 0 it wraps back to 2, and Ctrl+Tab then wraps
    // forward to 0.
    QTest::keyClick(tabs.TabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.Tab(), 2);
    QTest::keyClick(tabs.TabBar(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.Tab(), 0);
}

TEST(Toolbar, ButtonsReportTheirKeys)
{
    Toolbar toolbar;
    toolbar.AddButton(QStringLiteral("New"), QIcon(), QStringLiteral("tip"));
    // The gap between the buttons has no key and must not disturb the keys of its neighbours.
    toolbar.AddGap();
    toolbar.AddButton(QStringLiteral("Exit"), QIcon(), QString());
    QSignalSpy clicks(&toolbar, &Toolbar::ButtonClick);
    toolbar.Button(QStringLiteral("Exit"))->trigger();
    toolbar.Button(QStringLiteral("New"))->trigger();
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("Exit"));
    EXPECT_EQ(clicks[1][0].toString(), QStringLiteral("New"));
    EXPECT_EQ(toolbar.Button(QStringLiteral("New"))->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(toolbar.Button(QStringLiteral("Missing")), nullptr);
}

TEST(MessageBoxSeam, AnswersInOrderThenWithTheFirstButton)
{
    RecordingMessageBox boxes;
    ScopedMessageBoxSeam scope(&boxes);
    // One answer serves three boxes: the first takes Cancel, the second falls back to Yes, the
    // first of its buttons, and the third, called without buttons, gives Ok.
    boxes.answers = {MessageResult::Cancel};
    int opened = 0;
    boxes.whileOpen = [&opened] { ++opened; };
    EXPECT_EQ(ShowMessageBox(nullptr, MessageIcon::Question, QStringLiteral("t"), QStringLiteral("x"),
                             MessageButtons::YesNoCancel),
              MessageResult::Cancel);
    EXPECT_EQ(ShowMessageBox(nullptr, MessageIcon::Question, QStringLiteral("t"), QStringLiteral("y"),
                             MessageButtons::YesNoCancel),
              MessageResult::Yes);
    EXPECT_EQ(ShowMessageBox(nullptr, MessageIcon::None, QStringLiteral("t"), QStringLiteral("z")), MessageResult::Ok);
    EXPECT_EQ(opened, 3);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("y"));
}

} // namespace
