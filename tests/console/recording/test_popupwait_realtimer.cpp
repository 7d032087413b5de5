// The program's own timer and a real menu: the clock ticks inside the open
// foul popup, the end-of-period wait runs inside that tick, and the scorer's
// choice is handled at the click, not when the menu's loop returns. Each
// test runs about six seconds of real time and is bounded.
#include "console/window/frmmain.h"
#include "console/recording/playersgrid.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "console/recording/clockspinner.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Ends the process if a test hangs where no event loop could end it.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fputs("real-timer popup test hung; stopped by its watchdog\n", stderr);
                std::_Exit(3);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

class PopupWaitRealTimerTest : public ::testing::Test, protected RecordedSeams
{
protected:
    void SetUp() override
    {
        StartMainGame();
        window = std::make_unique<frmMain>();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->findChild<QAction*>(QStringLiteral("mnuViewGameRecord"))->trigger();
        Click("cmdGameStart");
        ASSERT_EQ(game().Quarter(), QuarterCode::First);
        // The game is bounded as a whole too: a stuck wait ends with the window.
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] {
            timedOut = true;
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            window->close();
        });
        deadline.start(20000);
    }
    void TearDown() override
    {
        deadline.stop();
        window.reset();
        EXPECT_FALSE(timedOut);
        EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QStringLiteral("\n")).toStdString();
    }

    Game& game() const { return CurrentGame(); }
    void Click(const char* name)
    {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QString Label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    PlayersGrid& Players() const { return *window->findChild<PlayersGrid*>(QStringLiteral("grdPlayers_0")); }
    // Stopped, one second left, running again: the timer's next tick ends the period.
    void OneSecondLeft()
    {
        Click("cmdGamePause");
        window->findChild<ClockSpinner*>(QStringLiteral("vsGameTime"))->SetValue(1);
        Click("cmdGamePause");
        ASSERT_TRUE(window->IsClockRunning());
    }
    // Once ready() holds (looked at every 20 ms, inside whatever loop runs),
    // clicks "P" in the open foul popup after the delay.
    void ChooseFoulWhen(std::function<bool()> ready, int delayMs)
    {
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [this, poll, ready, delayMs] {
            if (!ready())
                return;
            poll->stop();
            QTimer::singleShot(delayMs, [this] {
                PopupMenu& menu = *Players().FoulMenu();
                int item = -1;
                for (int i = 0; i < menu.Count(); ++i) {
                    if (menu.ItemCaption(i) == QStringLiteral("P"))
                        item = i;
                }
                QMenu* shown = menu.Menu();
                menuWasOpen = shown->isVisible();
                QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(menu.Action(item)).center());
                chosenInWait = clockWaiting;
                entriesRightAfterChoice = game().Journal().TopicCount(QuarterCode::First);
                fouledRightAfterChoice = Fouler().FoulCount();
            });
        });
        poll->start(20);
    }
    // Opens the foul popup of team A's place 2 with a real click; it returns
    // when the menu's loop does.
    void OpenFoulPopup()
    {
        ClickTrackedCell(window.get(), QPoint(1, 1), Players().Grid(), PlayersGrid::RowFoul, 2);
    }
    Player& Fouler() const { return game().Team(0).GameMember(2); }
    bool BuzzerSounded() const { return sounds.names.contains(QStringLiteral("Buzzer2")); }

    Watchdog watchdog{std::chrono::seconds(60)};
    std::unique_ptr<frmMain> window;
    QTimer deadline;
    bool timedOut = false;
    bool menuWasOpen = false;
    bool clockWaiting = false;
    bool chosenInWait = false;
    int entriesRightAfterChoice = -1;
    int fouledRightAfterChoice = -1;
};

// Buzzer one second after the clock resumes, "P" chosen a second later.
TEST_F(PopupWaitRealTimerTest, FoulChosenInsideTheWaitCountsInTheEndedPeriodAndHoldsIt)
{
    OneSecondLeft();
    const int entries = game().Journal().TopicCount(QuarterCode::First);
    const int fouls = Fouler().FoulCount();
    const int teamFouls = game().Team(0).QuarterFoulCount(QuarterCode::First);
    ChooseFoulWhen([this] { return BuzzerSounded(); }, 1000);
    // The end of the wait shows as the advance or the hold; until then the
    // console is waiting.
    clockWaiting = true;
    QObject::connect(&window->Clocks(), &ConsoleClocks::PeriodEnded, [this] { clockWaiting = false; });
    QElapsedTimer elapsed;
    elapsed.start();
    OpenFoulPopup();

    EXPECT_TRUE(BuzzerSounded());
    EXPECT_TRUE(menuWasOpen);
    EXPECT_TRUE(chosenInWait);
    EXPECT_EQ(entriesRightAfterChoice, entries + 1);
    EXPECT_EQ(fouledRightAfterChoice, fouls + 1);
    EXPECT_EQ(game().Team(0).QuarterFoulCount(QuarterCode::First), teamFouls + 1);
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::Second), 0);
    EXPECT_EQ(Label("lblGameTime"), QStringLiteral("00:01"));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("cmdGamePause"))->text(), QStringLiteral("時計再開"));
    EXPECT_LT(elapsed.elapsed(), 15000);
}

// The game's last wait passes with the popup open; "P" chosen after it.
TEST_F(PopupWaitRealTimerTest, FoulChosenAfterTheGameEndedRecordsNothing)
{
    game().SetQuarter(QuarterCode::Fourth);
    game().Team(0).GameMember(1).TreePointShot();
    OneSecondLeft();
    int total = 0;
    for (int q = 0; q < QuarterCode::Count; ++q)
        total += game().Journal().TopicCount(q);
    const int fouls = Fouler().FoulCount();
    ChooseFoulWhen([this] { return game().Quarter() == QuarterCode::GameOver; }, 200);
    OpenFoulPopup();

    ASSERT_EQ(game().Quarter(), QuarterCode::GameOver);
    EXPECT_TRUE(menuWasOpen);
    EXPECT_EQ(fouledRightAfterChoice, fouls);
    EXPECT_EQ(Fouler().FoulCount(), fouls);
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::GameOver), 0);
    int after = 0;
    for (int q = 0; q < QuarterCode::Count; ++q)
        after += game().Journal().TopicCount(q);
    EXPECT_EQ(after, total);
    EXPECT_FALSE(window->IsClockRunning());
}

} // namespace
