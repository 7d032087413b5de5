// New, Open and Save as the scorer meets them on the main window, with the
// dialogs and boxes answered.
#include "console/window/filecommandsfixture.h"

#include "console/recording/foulgauge.h"
#include "model/gamesetting.h"
#include "model/mconst.h"
#include "model/startup.h"
#include "platform/filedialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <functional>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// ---------------------------------------------------------------- New

TEST_F(FileCommandsWindowTest, NewWhileTheClockRunsGivesAnEmptyGameInStandby)
{
    // PlayABit leaves the clock paused, which is why one press of the pause button sets it going
    // again.
    PlayABit();
    PauseButton(); // running again
    ASSERT_TRUE(window->IsClockRunning());
    // No throws the changes away and lets New continue; Cancel would keep the old game.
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
    // The empty path is what makes the save below ask for a name instead of writing over the
    // previous game's file.
    EXPECT_TRUE(game().Path().isEmpty());

    Key(Qt::Key_S);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "the next save asks for a name";
    EXPECT_EQ(dialogs.shown[0].kind, FileDialogKind::Save);
    // The name offered for a game with neither title nor number; the Save As test further down
    // empties both and gets the same text.
    EXPECT_EQ(dialogs.shown[0].fileName, QStringLiteral("無名大会 X-0"));
    EXPECT_EQ(dialogs.shown[0].parent, window.get());
}

TEST_F(FileCommandsWindowTest, NewAsksFirstAndCancelKeepsEverything)
{
    PlayABit();
    // A snapshot of what the window shows, compared as a whole after the command, so a display
    // that changed by mistake is caught without naming it here.
    const auto before = Displays();
    boxes.answers = {MessageResult::Cancel};
    Item("mnuFileNew")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The file name is read after the command, which works because Cancel left the same game in
    // place.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("'%1' への変更を保存しますか？").arg(game().FileName()));
    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(Displays(), before);
    EXPECT_EQ(Page(), 1);
}

// ---------------------------------------------------------------- Open

TEST_F(FileCommandsWindowTest, OpeningAFinishedGameShowsItOver)
{
    const QString path = InDir(QStringLiteral("over.txt"));
    // The file is written as finished and the game in memory then put back to practice, so the
    // finished state seen after opening can only come from the file.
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
    // A finished game leaves nothing to run: starting, pausing, the shot clock and the time-outs
    // of both teams are all disabled.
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
    // Taken before saving, to be compared once the game has gone through the file and been started
    // again.
    const int score = game().Team(0).TotalScore();
    const QString path = InDir(QStringLiteral("mid.txt"));
    dialogs.answers = {path};
    Item("mnuFileSaveAs")->trigger();
    // New between saving and opening empties the window, so the period and score checked below
    // must have been read back.
    boxes.answers = {MessageResult::No};
    Key(Qt::Key_N);
    dialogs.answers = {path};
    ToolbarButton("Open");

    EXPECT_EQ(game().Quarter(), QuarterCode::First);
    EXPECT_EQ(Text(QStringLiteral("lblQuarter")), QStringLiteral("1st"));
    // The clocks are not resumed from where play stopped: the period opens with its full five
    // minutes and 24 seconds.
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
    // Sets the clock running after PlayABit, so that the pause found below is the work of the Open
    // command.
    PauseButton();
    const QString name = game().FullName();
    // Only the question gets an answer. No path is queued for the file dialog, which therefore
    // counts as cancelled.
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
    // This shot comes after the save, so the game in memory now differs from own.txt. The failed
    // open must keep it and the later save must write it.
    game().Team(1).GameMember(1).TwoPointShot();
    window->RefreshAll();
    const int scoreB = game().Team(1).TotalScore();

    const QString broken = InDir(QStringLiteral("broken.txt"));
    // A game is a pair of files, the game itself and its journal with ".Journal" before the
    // extension. Both are copied, so that the damaged line is the one thing wrong with the copy.
    QFile::copy(own, broken);
    QFile::copy(InDir(QStringLiteral("own.Journal.txt")), InDir(QStringLiteral("broken.Journal.txt")));
    QFile journal(InDir(QStringLiteral("broken.Journal.txt")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const int badLine = journal.readAll().count('\n') + 1;
    journal.close();
    ASSERT_TRUE(journal.open(QIODevice::Append));
    // The second field is no readable time, so reading fails only at the very last line, after
    // everything before it has been accepted.
    journal.write("1st,not a clock,A,4,,,,\r\n");
    journal.close();

    const auto before = Displays();
    const bool startEnabled = ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled();
    boxes.answers = {MessageResult::No};
    dialogs.answers = {broken};
    Key(Qt::Key_O);

    // One message for the whole failure, and it has to name the journal file and the line where
    // reading stopped.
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
    // The two dialogs are those of the first save and of the open; a third would mean that the
    // failed open had lost the game's path.
    EXPECT_EQ(dialogs.shown.size(), 2u) << "no dialog for its own file";
    StartMainGame();
    // Reads the result back from disk. scoreB includes the shot made after the first save, so it
    // matches only if the second save really wrote the file.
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
    // Screenshots are optional: with the variable unset or empty the test saves no pictures and
    // checks the same things.
    const QString screenshots = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR");
    if (!screenshots.isEmpty())
        window->grab().save(screenshots + QStringLiteral("/gauge-limit-5.png"));
    const QString path = InDir(QStringLiteral("limit.txt"));
    // The limit is raised just for writing the file and set back to 5 afterwards, so the large
    // value found after opening must come from the file.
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
        // One child widget per allowed foul would mean 2147483647 of them here, so the gauge must
        // have at most one whatever its limit.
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
    // Takes the action to run in place of an answer; the cases below pass lambdas that throw.
    explicit FailingMessageBox(std::function<void()> fail) : fail_(std::move(fail)) {}
    MessageResult Show(QWidget*, MessageIcon, const QString&, const QString&, MessageButtons) override
    {
        // The throw leaves Show from here, inside the command that asked. The return below is
        // reached only if fail_ comes back normally.
        fail_();
        return MessageResult::Cancel;
    }

private:
    std::function<void()> fail_;
};

// Pairs an exception with a piece of text the error box must contain. The text is UTF-8 and is
// searched for, not compared whole.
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
    // Without unsaved changes there would be no question, the failing box would not be called and
    // the test would check nothing.
    ASSERT_TRUE(game().IsDirty());
    const Game* before = &CurrentGame();
    const auto shown = Displays();
    // Declared before the scope that installs it, so it is destroyed after the scope has ended and
    // the seam does not point at a dead object.
    FailingMessageBox failing(GetParam().fail);
    ScopedMessageBoxSeam scope(&failing);
    Key(Qt::Key_O);
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QString::fromUtf8(GetParam().shown))) << errors.texts[0].toStdString();
    // The question comes before the file dialog, so a failure in it must keep the dialog from
    // opening.
    EXPECT_TRUE(dialogs.shown.empty());
    // Compares addresses: the same game object has to be in use, not an equal copy.
    EXPECT_EQ(&CurrentGame(), before);
    EXPECT_TRUE(game().IsDirty());
    EXPECT_EQ(Displays(), shown);
    errors.texts.clear();
}

// An allocation failure and a program error are shown by number, 7 and 5 here, while another
// standard exception is shown with its own what() text.
INSTANTIATE_TEST_SUITE_P(Kinds, FileCommandsFailureTest, ::testing::Values(
    FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, "エラー番号：7"},
    FailureCase{"StandardException", [] { throw std::length_error("too long"); }, "too long"},
    FailureCase{"ProgramError", [] { throw KorvexError(ErrorNumber::InvalidArgument, {}, QStringLiteral("無効")); },
                "エラー番号：5"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- Save

TEST_F(FileCommandsWindowTest, SaveAsOffersTheDefaultNameAndANewNameWritesTheJournalBeside)
{
    // With title and number both empty the offered name is the default one, whatever the fixture's
    // game contained.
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
    // The journal's name is derived from the chosen one: 決勝.txt gives 決勝.Journal.txt in the same
    // folder.
    EXPECT_TRUE(QFileInfo::exists(InDir(QStringLiteral("決勝.Journal.txt"))));
    EXPECT_FALSE(game().IsDirty());
    EXPECT_TRUE(boxes.shown.empty());

    // Once it has a file, Save writes over it without a dialog.
    game().Team(0).GameMember(1).TwoPointShot();
    ToolbarButton("Save");
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(game().IsDirty());
}

TEST_F(FileCommandsWindowTest, NewDuringTheEndOfPeriodWaitLeavesTheWaitNothingToDo)
{
    ShowConsolePage();
    StartGame();
    PauseButton();
    // Runs while the window is waiting at the end of the period, so New replaces the game before
    // the code after the wait goes on.
    clock.duringWait = [this] {
        boxes.answers = {MessageResult::No};
        Key(Qt::Key_N);
    };
    RunOutPeriod();
    // The code resumed after the wait must notice the new game: it may neither move it to another
    // period nor start the clock.
    EXPECT_EQ(game().Quarter(), QuarterCode::Practice);
    EXPECT_FALSE(sounds.names.contains(QStringLiteral("swit001")));
    EXPECT_FALSE(window->IsClockRunning());
    EXPECT_TRUE(ButtonNamed(QStringLiteral("cmdGameStart"))->isEnabled());
    // The minutes are padded to two digits, so a setting of 5 gives "05:00".
    EXPECT_EQ(Text(QStringLiteral("lblGameTime")),
              QStringLiteral("%1:00").arg(game().Setting().QuarterMinutes(), 2, 10, QLatin1Char('0')));
}

// ---------------------------------------------------------------- round trip

TEST_F(FileCommandsWindowTest, SaveNewOpenShowsTheSavedGameAgainEverywhere)
{
    PlayABit();
    // These go straight to the model, past the grids, which is why RefreshAll has to follow before
    // the displays are compared.
    game().Team(1).GameMember(2).TreePointShot();
    game().Team(1).GameMember(3).Foul(QStringLiteral("P"));
    window->RefreshAll();
    const QString path = InDir(QStringLiteral("trip.txt"));
    dialogs.answers = {path};
    Key(Qt::Key_S);
    // New and Open both end on page 0, so the snapshot is taken on that page as well.
    Item("mnuViewRegist")->trigger();
    const auto saved = Displays();

    boxes.answers = {MessageResult::No};
    Key(Qt::Key_N);
    // Shows that New really cleared the displays; otherwise the final comparison would hold even
    // if Open did nothing.
    EXPECT_NE(Displays(), saved);
    boxes.answers = {MessageResult::No};
    dialogs.answers = {path};
    Key(Qt::Key_O);
    EXPECT_EQ(Displays(), saved);
}

} // namespace
