// Closing the main window: its close box, Exit, the question about changes,
// the version box left open, and a close during the end-of-period wait.
#include "console/window/filecommandsfixture.h"

#include "console/window/frmversion.h"
#include "model/startup.h"
#include "platform/filedialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// ---------------------------------------------------------------- closing

TEST_F(FileCommandsWindowTest, ClosingAsksWithTheDefaultNameEvenRightAfterStartUp)
{
    game().SetTournamentTitle(QStringLiteral("市民大会"));
    game().SetTournamentNo(QStringLiteral("3"));
    boxes.answers = {MessageResult::Cancel};
    window->close();
    ASSERT_EQ(boxes.shown.size(), 1u) << "the first refresh marked the game changed";
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("'市民大会 3' への変更を保存しますか？"));
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(window->isVisible());

    boxes.answers = {MessageResult::No};
    Item("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FileCommandsWindowTest, YesThenACancelledSaveDialogKeepsTheWindowAndItsCountdown)
{
    ShowConsolePage();
    StartGame();
    PauseButton();
    Click(QStringLiteral("cmdTimeOut_0"));
    boxes.answers = {MessageResult::Yes};
    ToolbarButton("Exit");
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->IsClockRunning()) << "a refused close leaves the time-out running";
    clock.Seconds(1);
    EXPECT_EQ(Text(QStringLiteral("lblTimeOut_0")), QStringLiteral("00:59"));
}

TEST_F(FileCommandsWindowTest, AFailedSaveOnClosingShowsTheErrorAndKeepsWindowAndChanges)
{
    const QString blocker = InDir(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly); // a file where the folder should be
    boxes.answers = {MessageResult::Yes};
    dialogs.answers = {blocker + QStringLiteral("/game.txt")};
    window->close();
    ASSERT_EQ(errors.texts.size(), 1);
    errors.texts.clear();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(game().IsDirty());
}

// The version box is a window of its own: closing the main window leaves it
// open, the program goes on until it is closed too, and the game stays whole
// meanwhile.
TEST_F(FileCommandsWindowTest, ClosingLeavesTheVersionBoxOpenAndTheProgramEndsWithIt)
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    Item("mnuHelpAbout")->trigger();
    QPointer<frmVersion> box = window->VersionBox();
    ASSERT_TRUE(box && box->isVisible());
    boxes.answers = {MessageResult::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible());
    boxes.answers = {MessageResult::No};
    window->close();
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(box && box->isVisible()) << "closing the main window leaves the box open";
    EXPECT_EQ(lastClosed.count(), 0) << "the program goes on";
    EXPECT_EQ(&CurrentGame(), &game());
    EXPECT_EQ(game().Team(0).Name(), QStringLiteral("東西クラブ"));

    // The program's loop, as main runs it, ends once the box is closed.
    QPushButton* close = box->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    QTimer::singleShot(0, close, &QPushButton::click);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << "the loop ended only by the watchdog";
    EXPECT_EQ(lastClosed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);
}

// Whatever ends first, the box refers to nothing of the window or its game.
TEST_F(FileCommandsWindowTest, TheVersionBoxStillClosesAfterTheWindowIsGone)
{
    Item("mnuHelpAbout")->trigger();
    QPointer<frmVersion> box = window->VersionBox();
    ASSERT_TRUE(box);
    boxes.answers = {MessageResult::No};
    window->close();
    window.reset();
    TermGame();
    ASSERT_TRUE(box && box->isVisible());
    box->repaint();
    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);
}

// Closing pauses the clock, as the pause button would, so the period stays;
// refused, it must leave the waits after it whole.
TEST_F(FileCommandsWindowTest, AClosingRefusedDuringTheEndOfPeriodWaitLeavesLaterWaitsWhole)
{
    ShowConsolePage();
    StartGame();
    PauseButton();
    clock.duringWait = [this] {
        boxes.answers = {MessageResult::Cancel};
        window->close();
    };
    RunOutPeriod();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));

    clock.duringWait = nullptr;
    clock.waitRounds = 0;
    PauseButton();
    clock.Seconds(1);
    EXPECT_GE(clock.waitRounds, 50) << "five whole seconds";
    EXPECT_EQ(game().Quarter(), QuarterCode::Second);
    EXPECT_TRUE(sounds.names.contains(QStringLiteral("swit001")));
}

} // namespace
