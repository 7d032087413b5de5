// The file commands as the scorer meets them: menu, toolbar, shortcuts and
// the close box of the main window, with the dialogs and boxes answered.
#include "console/support/consolefixture.h"
#include "console/support/pdfprinterseam.h"
#include "support/typing.h"

#include "console/recording/foulgauge.h"
#include "console/window/frmversion.h"
#include "console/previews/previewpanel.h"
#include "model/gamesetting.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/filedialogs.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"
#include "platform/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <map>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class FileCommandsWindowTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QString InDir(const QString& name) const { return dir.filePath(name); }
    QAction* Item(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void ToolbarButton(const char* key) const
    {
        window->findChild<Toolbar*>(QStringLiteral("Toolbar"))->Button(QLatin1String(key))->trigger();
    }
    int Page() const { return Find<TabView>(QStringLiteral("tabView"))->Tab(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }
    std::map<QString, QString> Displays() const { return ShownTexts(); }
    // From practice into the first quarter, one basket, clock stopped.
    void PlayABit()
    {
        ShowConsolePage();
        StartGame();
        clock.Seconds(3);
        game().Team(0).GameMember(1).TwoPointShot();
        PauseButton();
    }

    QTemporaryDir dir;
    // Prints go to a file, never to this machine's printer.
    PdfPrinterSeam printers{dir.filePath(QStringLiteral("printed.pdf"))};
    ScopedPrinterSeam printerScope{&printers};
};

// ---------------------------------------------------------------- New

TEST_F(FileCommandsWindowTest, NewWhileTheClockRunsGivesAnEmptyGameInStandby)
{
    PlayABit();
    PauseButton(); // running again
    ASSERT_TRUE(window->IsClockRunning());
    boxes.answers = {MessageResult::No};
    Key(Qt::Key_N);

    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(game().Quarter(), QuarterCode::Practice);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("練習"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamName_0")), QString());
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    EXPECT_FALSE(ButtonNamed(QStringLiteral("cmdGamePause"))->isEnabled());
    EXPECT_TRUE(game().Path().isEmpty());

    Key(Qt::Key_S);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "the next save asks for a name";
    EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs.shown[0].fileName, QStringLiteral("無名大会 X-0"));
    EXPECT_EQ(dialogs.shown[0].parent, window.get());
}

TEST_F(FileCommandsWindowTest, NewAsksFirstAndCancelKeepsEverything)
{
    PlayABit();
    const auto before = Displays();
    boxes.answers = {MessageResult::Cancel};
    Item("mnuFileNew")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("'%1' への変更を保存しますか？").arg(game().FileName()));
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(Displays(), before);
    EXPECT_EQ(Page(), 1);
}

// ---------------------------------------------------------------- Open

TEST_F(FileCommandsWindowTest, OpeningAFinishedGameShowsItOver)
{
    const QString path = InDir(QStringLiteral("over.txt"));
    game().SetQuarter(QuarterCode::GameOver);
    game().WriteFile(path);
    game().SetQuarter(QuarterCode::Practice);
    boxes.answers = {MessageResult::No};
    dialogs.answers = {path};
    Key(Qt::Key_O);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs.shown[0].fileName, QString());
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("テキストファイル(*.txt)|*.txt"));
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("終了"));
    for (const char* name : {"cmdGameStart", "cmdGamePause", "cmd24Reset", "cmdTimeOut_0", "cmdTimeOut_1"})
        EXPECT_FALSE(ButtonNamed(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(Spinner(QStringLiteral("vsGameTime"))->isEnabled());
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(game().FullName(), path);
}

TEST_F(FileCommandsWindowTest, OpeningAGameSavedMidPeriodStandsByWithFullClocks)
{
    PlayABit();
    clock.Seconds(0);
    const int score = game().Team(0).TotalScore();
    const QString path = InDir(QStringLiteral("mid.txt"));
    dialogs.answers = {path};
    Item("mnuFileSaveAs")->trigger();
    boxes.answers = {MessageResult::No};
    Key(Qt::Key_N);
    dialogs.answers = {path};
    ToolbarButton("Open");

    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("1st"));
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")), QStringLiteral("05:00"));
    EXPECT_EQ(Text(QStringLiteral("lbl24Second")), QStringLiteral("00:24"));
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    // Start goes on in that period without clearing anything.
    ShowConsolePage();
    StartGame();
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(game().Team(0).TotalScore(), score);
    EXPECT_TRUE(window->IsClockRunning());
}

TEST_F(FileCommandsWindowTest, OpenCancelledKeepsTheGameButPausesTheClock)
{
    PlayABit();
    PauseButton();
    const QString name = game().FullName();
    boxes.answers = {MessageResult::No};
    Key(Qt::Key_O);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(game().FullName(), name);
    EXPECT_EQ(Page(), 1);
}

TEST_F(FileCommandsWindowTest, AFileThatFailsToReadLeavesGameConsoleAndDisplaysAsTheyWere)
{
    PlayABit();
    const QString own = InDir(QStringLiteral("own.txt"));
    dialogs.answers = {own};
    Key(Qt::Key_S);
    game().Team(1).GameMember(1).TwoPointShot();
    window->RefreshAll();
    const int scoreB = game().Team(1).TotalScore();

    const QString broken = InDir(QStringLiteral("broken.txt"));
    QFile::copy(own, broken);
    QFile::copy(InDir(QStringLiteral("own.Journal.txt")), InDir(QStringLiteral("broken.Journal.txt")));
    QFile journal(InDir(QStringLiteral("broken.Journal.txt")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const int badLine = journal.readAll().count('\n') + 1;
    journal.close();
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("1st,not a clock,A,4,,,,\r\n");
    journal.close();

    const auto before = Displays();
    const bool startEnabled = ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled();
    boxes.answers = {MessageResult::No};
    dialogs.answers = {broken};
    Key(Qt::Key_O);

    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QStringLiteral("broken.Journal.txt"))) << errors.texts[0].toStdString();
    EXPECT_TRUE(errors.texts[0].contains(QStringLiteral("%1 行目").arg(badLine))) << errors.texts[0].toStdString();
    errors.texts.clear();
    EXPECT_EQ(game().FullName(), own);
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(game().Team(1).TotalScore(), scoreB);
    EXPECT_EQ(Displays(), before);
    EXPECT_EQ(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled(), startEnabled);
    EXPECT_EQ(Page(), 1);

    // The next save writes the game still shown over its own file.
    Key(Qt::Key_S);
    EXPECT_EQ(dialogs.shown.size(), 2u) << "no dialog for its own file";
    StartMainGame();
    CurrentGame().ReadFile(own);
    EXPECT_EQ(CurrentGame().Team(1).TotalScore(), scoreB);
}

// A team-foul limit far beyond the five the registration page offers, as
// a hand-edited file may hold: the game opens and the gauges keep no child
// per foul.
TEST_F(FileCommandsWindowTest, OpeningAGameWithTheLargestTeamFoulLimit)
{
    PlayABit();
    GiveTeamFoul(0);
    GiveTeamFoul(0);
    GiveTeamFoul(1);
    window->RefreshAll();
    const QString screenshots = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR");
    if (!screenshots.isEmpty())
        window->grab().save(screenshots + QStringLiteral("/gauge-limit-5.png"));
    const QString path = InDir(QStringLiteral("limit.txt"));
    game().Setting().SetTeamFoulMax(std::numeric_limits<int>::max());
    game().WriteFile(path);
    game().Setting().SetTeamFoulMax(5);
    boxes.answers = {MessageResult::No};
    dialogs.answers = {path};
    Key(Qt::Key_O);

    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(game().Setting().TeamFoulMax(), std::numeric_limits<int>::max());
    for (int t = 0; t < 2; ++t) {
        const FoulGauge* gauge = Find<FoulGauge>(QStringLiteral("gauFoul_%1").arg(t));
        EXPECT_EQ(gauge->Max(), std::numeric_limits<int>::max());
        EXPECT_EQ(gauge->Value(), game().Team(t).CurrentQuarterFoulCount());
        EXPECT_LE(gauge->findChildren<QWidget*>().size(), 1);
    }
    if (!screenshots.isEmpty()) {
        ShowConsolePage();
        window->grab().save(screenshots + QStringLiteral("/gauge-limit-largest.png"));
    }
}

// Asking to save changes fails in the middle of Open.
class FailingMessageBox : public MessageBoxSeam
{
public:
    explicit FailingMessageBox(std::function<void()> fail) : fail_(std::move(fail)) {}
    MessageResult Show(QWidget*, MessageIcon, const QString&, const QString&, MessageButtons) override
    {
        fail_();
        return MessageResult::Cancel;
    }

private:
    std::function<void()> fail_;
};

struct FailureCase {
    const char* name;
    std::function<void()> fail;
    const char* shown;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileCommandsFailureTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever a command throws ends it with the error box, once; nothing
// escapes into the event loop and the game is the one it was.
TEST_P(FileCommandsFailureTest, AnyExceptionShowsTheErrorBoxAndKeepsTheGame)
{
    PlayABit();
    ASSERT_TRUE(game().IsDirty());
    const Game* before = &CurrentGame();
    const auto shown = Displays();
    FailingMessageBox failing(GetParam().fail);
    ScopedMessageBoxSeam scope(&failing);
    Key(Qt::Key_O);
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QString::fromUtf8(GetParam().shown))) << errors.texts[0].toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(&CurrentGame(), before);
    EXPECT_TRUE(game().IsDirty());
    EXPECT_EQ(Displays(), shown);
    errors.texts.clear();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileCommandsFailureTest, ::testing::Values(
    FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, "エラー番号：7"},
    FailureCase{"StandardException", [] { throw std::length_error("too long"); }, "too long"},
    FailureCase{"ProgramError", [] { throw KorvexError(ErrorNumber::InvalidArgument, {}, QStringLiteral("無効")); },
                "エラー番号：5"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- Save

TEST_F(FileCommandsWindowTest, SaveAsOffersTheDefaultNameAndANewNameWritesTheJournalBeside)
{
    game().SetTournamentTitle(QString());
    game().SetTournamentNo(QString());
    const QString path = InDir(QStringLiteral("決勝.txt"));
    dialogs.answers = {path};
    Item("mnuFileSaveAs")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs.shown[0].fileName, QStringLiteral("無名大会 X-0"));
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("テキストファイル(*.txt)|*.txt"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(InDir(QStringLiteral("決勝.Journal.txt"))));
    EXPECT_FALSE(game().IsDirty());
    EXPECT_TRUE(boxes.shown.empty());

    // Once it has a file, Save writes over it without a dialog.
    game().Team(0).GameMember(1).TwoPointShot();
    ToolbarButton("Save");
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(game().IsDirty());
}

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

TEST_F(FileCommandsWindowTest, NewDuringTheEndOfPeriodWaitLeavesTheWaitNothingToDo)
{
    ShowConsolePage();
    StartGame();
    PauseButton();
    clock.duringWait = [this] {
        boxes.answers = {MessageResult::No};
        Key(Qt::Key_N);
    };
    RunOutPeriod();
    EXPECT_EQ(game().Quarter(), QuarterCode::Practice);
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("swit001")));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")),
              QStringLiteral("%1:00").arg(game().Setting().QuarterMinutes(), 2, 10, QLatin1Char('0')));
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

// ---------------------------------------------------------------- round trip

TEST_F(FileCommandsWindowTest, SaveNewOpenShowsTheSavedGameAgainEverywhere)
{
    PlayABit();
    game().Team(1).GameMember(2).TreePointShot();
    game().Team(1).GameMember(3).Foul(QStringLiteral("P"));
    window->RefreshAll();
    const QString path = InDir(QStringLiteral("trip.txt"));
    dialogs.answers = {path};
    Key(Qt::Key_S);
    Item("mnuViewRegist")->trigger();
    const auto saved = Displays();

    boxes.answers = {MessageResult::No};
    Key(Qt::Key_N);
    EXPECT_NE(Displays(), saved);
    boxes.answers = {MessageResult::No};
    dialogs.answers = {path};
    Key(Qt::Key_O);
    EXPECT_EQ(Displays(), saved);
}

// ---------------------------------------------------------------- typing

struct TypedCase
{
    const char* name;
    Qt::Key key;
    const char* item; // for the commands without a shortcut
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedFieldTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<TypedCase>
{
};

// The title still being typed is in the game before the command asks or
// saves: the question and the offered name already carry it.
TEST_P(TypedFieldTest, TheFieldBeingTypedReachesTheGameFirst)
{
    const TypedCase& c = GetParam();
    game().SetTournamentNo(QStringLiteral("4"));
    window->RefreshAll();
    auto* field = Find<QLineEdit>(QStringLiteral("txtTournamentTitle"));
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    TypeText(QStringLiteral("決勝"));
    ASSERT_EQ(QApplication::focusWidget(), field);
    ASSERT_NE(game().TournamentTitle(), QStringLiteral("決勝"));

    boxes.answers = {MessageResult::Cancel};
    if (c.item)
        Item(c.item)->trigger();
    else
        Key(c.key);
    EXPECT_EQ(game().TournamentTitle(), QStringLiteral("決勝"));
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.text, QStringLiteral("'決勝 4' への変更を保存しますか？"));
    for (const auto& dialog : dialogs.shown)
        EXPECT_EQ(dialog.fileName, QStringLiteral("決勝 4"));
    EXPECT_EQ(boxes.shown.size() + dialogs.shown.size(), c.key == Qt::Key_P || c.key == Qt::Key_L ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, TypedFieldTest,
                         ::testing::Values(TypedCase{"Save", Qt::Key_S, nullptr},
                                           TypedCase{"SaveAs", Qt::Key_unknown, "mnuFileSaveAs"},
                                           TypedCase{"New", Qt::Key_N, nullptr}, TypedCase{"Open", Qt::Key_O, nullptr},
                                           TypedCase{"Close", Qt::Key_unknown, "mnuFileExit"},
                                           TypedCase{"PrintScoreSheet", Qt::Key_P, nullptr},
                                           TypedCase{"PrintBoxScore", Qt::Key_L, nullptr}),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// The cursor resting in a field after a save: the commit before closing finds
// nothing new there and marks nothing changed.
class RestingCursorTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RestingCursorTest, AGameJustSavedClosesWithoutTheQuestion)
{
    auto* field = Find<QWidget>(QLatin1String(GetParam()));
    field->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == field || field->isAncestorOf(focused));
    dialogs.answers = {InDir(QStringLiteral("game.txt"))};
    Item("mnuFileSaveAs")->trigger();
    ASSERT_FALSE(game().IsDirty());
    Key(Qt::Key_S);
    EXPECT_FALSE(game().IsDirty()) << "Save over its own file";
    window->close();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Fields, RestingCursorTest,
                         ::testing::Values("txtTournamentTitle", "txtTournamentNo", "txtTournamentTimeString",
                                           "txtTournamentPlace", "dtpTournamentDate", "txtTeamName_0", "txtCoach_0",
                                           "txtACoach_1"));

// ---------------------------------------------------------------- routes

enum class Route { Menu, Toolbar, Shortcut };

struct RouteCase
{
    const char* name;
    const char* item;
    const char* toolbarKey; // null: no button
    Qt::Key key;            // Qt::Key_unknown: no shortcut
    Route route;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileCommandRouteTest : public FileCommandsWindowTest, public ::testing::WithParamInterface<RouteCase>
{
protected:
    void Run()
    {
        const RouteCase& c = GetParam();
        switch (c.route) {
        case Route::Menu:
            Item(c.item)->trigger();
            break;
        case Route::Toolbar:
            ToolbarButton(c.toolbarKey);
            break;
        case Route::Shortcut:
            Key(c.key);
            break;
        }
    }
};

// Each command first pauses a running clock, then does its own thing.
TEST_P(FileCommandRouteTest, ReachesItsCommand)
{
    const QString item = QLatin1String(GetParam().item);
    ShowConsolePage();
    StartGame();
    boxes.answers = {MessageResult::No};
    Run();
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_EQ(PauseCaption(), QStringLiteral("時計再開"));
    if (item == QLatin1String("mnuFileNew")) {
        EXPECT_EQ(game().Team(0).Name(), QString());
        EXPECT_EQ(Page(), 0);
    } else if (item == QLatin1String("mnuFileOpen")) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Open);
    } else if (item == QLatin1String("mnuFileSave") || item == QLatin1String("mnuFileSaveAs")) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Save);
    } else if (item == QLatin1String("mnuFileExit")) {
        EXPECT_FALSE(window->isVisible());
    } else {
        EXPECT_EQ(printers.begun, 1);
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("printed.pdf"))).size() > 0);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

class NoPrinterTest : public FileCommandRouteTest
{
};

TEST_P(NoPrinterTest, PrintingWithoutAPrinterSaysSo)
{
    printers.noPrinter = true;
    Run();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, NoPrinterMessage());
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    FileMenu, FileCommandRouteTest,
    ::testing::Values(RouteCase{"NewMenu", "mnuFileNew", "New", Qt::Key_N, Route::Menu},
                      RouteCase{"NewToolbar", "mnuFileNew", "New", Qt::Key_N, Route::Toolbar},
                      RouteCase{"NewShortcut", "mnuFileNew", "New", Qt::Key_N, Route::Shortcut},
                      RouteCase{"OpenMenu", "mnuFileOpen", "Open", Qt::Key_O, Route::Menu},
                      RouteCase{"OpenToolbar", "mnuFileOpen", "Open", Qt::Key_O, Route::Toolbar},
                      RouteCase{"OpenShortcut", "mnuFileOpen", "Open", Qt::Key_O, Route::Shortcut},
                      RouteCase{"SaveMenu", "mnuFileSave", "Save", Qt::Key_S, Route::Menu},
                      RouteCase{"SaveToolbar", "mnuFileSave", "Save", Qt::Key_S, Route::Toolbar},
                      RouteCase{"SaveShortcut", "mnuFileSave", "Save", Qt::Key_S, Route::Shortcut},
                      RouteCase{"SaveAsMenu", "mnuFileSaveAs", nullptr, Qt::Key_unknown, Route::Menu},
                      RouteCase{"PrintMenu", "mnuFilePrint", "Print", Qt::Key_P, Route::Menu},
                      RouteCase{"PrintToolbar", "mnuFilePrint", "Print", Qt::Key_P, Route::Toolbar},
                      RouteCase{"PrintShortcut", "mnuFilePrint", "Print", Qt::Key_P, Route::Shortcut},
                      RouteCase{"BoxscorePrintMenu", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L, Route::Menu},
                      RouteCase{"BoxscorePrintToolbar", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L,
                                Route::Toolbar},
                      RouteCase{"BoxscorePrintShortcut", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L,
                                Route::Shortcut},
                      RouteCase{"ExitMenu", "mnuFileExit", "Exit", Qt::Key_unknown, Route::Menu},
                      RouteCase{"ExitToolbar", "mnuFileExit", "Exit", Qt::Key_unknown, Route::Toolbar}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Prints, NoPrinterTest,
    ::testing::Values(RouteCase{"ScoreSheet", "mnuFilePrint", "Print", Qt::Key_P, Route::Shortcut},
                      RouteCase{"BoxScore", "mnuBoxscorePrint", "BoxscorePrint", Qt::Key_L, Route::Shortcut}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

} // namespace
