// The file commands' decisions on a game of their own, with a host that
// notes what the window would do and answers the file dialogs.
#include "console/window/filecommands.h"

#include "model/game.h"
#include "model/mconst.h"
#include "model/startup.h"
#include "platform/messagebox.h"
#include "util/errors.h"
#include "support/recordingmessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

// Each command the window would carry out adds one entry to the log, so a test can compare both
// which calls were made and their order. File dialogs also log the name they were offered.
class FakeHost : public FileCommandsHost
{
public:
    QWidget* CommandOwner() override { return nullptr; }
    void PauseIfRunning() override { log << QStringLiteral("pause"); }
    void CommitEditedField() override { log << QStringLiteral("commit"); }
    void ClearStarterOrder() override { log << QStringLiteral("starters"); }
    void SetStandbyState() override { log << QStringLiteral("standby"); }
    void SetGameOverState() override { log << QStringLiteral("gameover"); }
    void RefreshAll() override { log << QStringLiteral("refresh"); }
    void SelectPage(Page page) override { log << QStringLiteral("page%1").arg(PageIndex(page)); }
    QString GetOpenFileName(const QString& fileName, const QString& filter) override
    {
        log << QStringLiteral("open:") + fileName;
        filters << filter;
        return Next();
    }
    QString GetSaveFileName(const QString& fileName, const QString& filter) override
    {
        log << QStringLiteral("save:") + fileName;
        filters << filter;
        return Next();
    }
    void PrintScoreSheet() override { log << QStringLiteral("print"); }
    void PrintBoxScore() override { log << QStringLiteral("boxscore"); }

    // Empty text: the scorer cancels.
    std::deque<QString> dialogAnswers;
    QStringList log;
    QStringList filters;

private:
    // Takes the answers in the order queued. With none left it returns an empty text, so a test
    // that queues nothing cancels every dialog.
    QString Next()
    {
        if (dialogAnswers.empty())
            return {};
        QString answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }
};

// Starts each test with a game that has unsaved changes and no file of its own, and with
// FileCommands bound to that game and the recording host.
class FileCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StartMainGame();
        game().Team(0).GameMember(1).TwoPointShot(); // a changed game
        commands = std::make_unique<FileCommands>(CurrentGame(), host);
    }

    Game& game() const { return CurrentGame(); }
    QString InDir(const QString& name) const { return dir.filePath(name); }
    // Saved once, so it has a file of its own, then changed again.
    QString SavedAndChanged()
    {
        // The basket for team 1 comes after the write, so it is in memory but not in the file.
        // Tests use that score to tell whether a later save took place.
        const QString path = InDir(QStringLiteral("own.txt"));
        game().WriteFile(path);
        game().Team(1).GameMember(1).TwoPointShot();
        return path;
    }

    QTemporaryDir dir;
    FakeHost host;
    std::unique_ptr<FileCommands> commands;
    RecordingMessageBox boxes;
    // Declared after boxes so that it is destroyed first: the seam is released while the recorder
    // still exists.
    ScopedMessageBoxSeam boxScope{&boxes};
};

TEST_F(FileCommandsTest, DefaultNamesStandBetweenTheQuotesAndAreOfferedSafely)
{
    game().SetTournamentTitle(QString());
    game().SetTournamentNo(QString());
    EXPECT_EQ(SaveChangesQuestion(game()), QStringLiteral("'無名大会 X-0' への変更を保存しますか？"));
    EXPECT_EQ(OfferedSaveName(game()), QStringLiteral("無名大会 X-0"));

    game().SetTournamentTitle(QStringLiteral("春季大会 1/2 回戦"));
    game().SetTournamentNo(QStringLiteral("7"));
    // Only the offered name loses its "/"; the question shows the name itself.
    EXPECT_EQ(SaveChangesQuestion(game()), QStringLiteral("'春季大会 1/2 回戦 7' への変更を保存しますか？"));
    EXPECT_EQ(OfferedSaveName(game()), QStringLiteral("春季大会 1／2 回戦 7"));
    // No dialog answer is queued, so this save is cancelled, but the log still shows the name that
    // was offered.
    commands->SaveAs();
    EXPECT_EQ(host.log.last(), QStringLiteral("save:春季大会 1／2 回戦 7"));

    // Once the game has a file, the full path is offered in place of the title and number.
    const QString own = SavedAndChanged();
    EXPECT_EQ(OfferedSaveName(game()), own);
}

// ---------------------------------------------------------------- the question

enum class Command { New, Open, Close };
// Joins the state of the game with the reply to the question. YesOwnFile has a file to save to,
// while YesCancelledDialog has none, so its save needs a dialog, which is then cancelled.
enum class Answer { CleanGame, Cancel, No, YesOwnFile, YesCancelledDialog };

// One command with one answer. goesOn tells whether the command is carried out, saved whether the
// changes must be in the file afterwards.
struct QuestionCase
{
    const char* name;
    Command command;
    Answer answer;
    bool goesOn;
    bool saved;
};

// Without this, googletest would print a failing parameter as raw bytes.
void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.name;
}

// FileCommandsTest is a plain fixture, so the parameter has to come in through WithParamInterface.
class ClosingQuestionTest : public FileCommandsTest, public ::testing::WithParamInterface<QuestionCase>
{
};

// Prepares the game and the reply, runs the command, and then checks the question, the file and
// the game in turn.
TEST_P(ClosingQuestionTest, AsksBeforeAChangedGameIsGivenUp)
{
    const QuestionCase& c = GetParam();
    QString own;
    switch (c.answer) {
    case Answer::CleanGame:
        game().ClearDirty();
        break;
    case Answer::Cancel:
        boxes.answers = {MessageResult::Cancel};
        break;
    case Answer::No:
        boxes.answers = {MessageResult::No};
        break;
    case Answer::YesOwnFile:
        own = SavedAndChanged();
        boxes.answers = {MessageResult::Yes};
        break;
    case Answer::YesCancelledDialog:
        // Nothing is queued for the save dialog, so the Yes leads to a cancelled save.
        boxes.answers = {MessageResult::Yes};
        break;
    }
    // Taken after the preparation, which may give the game a file, and before the command, since
    // New empties the game.
    const QString fileName = game().FileName();
    const int scoreA = game().Team(0).TotalScore();
    const int scoreB = game().Team(1).TotalScore();

    bool wentOn = false;
    // Each command shows in its own way that it went on: New reaches the standby state, Open gets
    // to its dialog, and Close returns true.
    switch (c.command) {
    case Command::New:
        commands->New();
        wentOn = host.log.contains(QStringLiteral("standby"));
        break;
    case Command::Open:
        commands->Open();
        // The list is searched for this whole entry, so it also requires that Open offers an empty
        // name.
        wentOn = host.log.contains(QStringLiteral("open:"));
        break;
    case Command::Close:
        wentOn = commands->QueryUnload();
        break;
    }
    EXPECT_EQ(wentOn, c.goesOn);
    // Both come before the question, even for a clean game, so that text still being edited is in
    // the game before it is judged or saved.
    EXPECT_EQ(host.log.mid(0, 2), (QStringList{QStringLiteral("pause"), QStringLiteral("commit")}));

    if (c.answer == Answer::CleanGame) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("'%1' への変更を保存しますか？").arg(fileName));
        EXPECT_EQ(boxes.shown[0].title, QGuiApplication::applicationDisplayName());
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    }
    if (c.saved) {
        // A dialog for this game would have been offered its full path, so that entry in the log
        // would mean one was opened.
        EXPECT_FALSE(host.log.contains(QStringLiteral("save:") + own)) << "its own file needs no dialog";
        // A new game is started before reading, so the score compared below comes from the file
        // and not from memory.
        StartMainGame();
        CurrentGame().ReadFile(own);
        EXPECT_EQ(CurrentGame().Team(1).TotalScore(), scoreB) << "the change since the first save was written";
    }
    if (c.answer == Answer::YesCancelledDialog) {
        EXPECT_TRUE(host.log.contains(QStringLiteral("save:") + fileName));
    }
    // A command that stops must leave the game as it was: still changed, with the same score, and
    // with the starter order not cleared.
    if (!c.goesOn) {
        EXPECT_TRUE(game().IsDirty());
        EXPECT_EQ(game().Team(0).TotalScore(), scoreA);
        EXPECT_FALSE(host.log.contains(QStringLiteral("starters")));
    }
}

// Each of the three commands meets all five answers. A cancelled save dialog counts as Cancel: the
// command does not go on. The last argument names each test after its case, so the names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, ClosingQuestionTest,
    ::testing::Values(QuestionCase{"NewClean", Command::New, Answer::CleanGame, true, false},
                      QuestionCase{"NewCancel", Command::New, Answer::Cancel, false, false},
                      QuestionCase{"NewNo", Command::New, Answer::No, true, false},
                      QuestionCase{"NewYes", Command::New, Answer::YesOwnFile, true, true},
                      QuestionCase{"NewYesCancelledDialog", Command::New, Answer::YesCancelledDialog, false, false},
                      QuestionCase{"OpenClean", Command::Open, Answer::CleanGame, true, false},
                      QuestionCase{"OpenCancel", Command::Open, Answer::Cancel, false, false},
                      QuestionCase{"OpenNo", Command::Open, Answer::No, true, false},
                      QuestionCase{"OpenYes", Command::Open, Answer::YesOwnFile, true, true},
                      QuestionCase{"OpenYesCancelledDialog", Command::Open, Answer::YesCancelledDialog, false, false},
                      QuestionCase{"CloseClean", Command::Close, Answer::CleanGame, true, false},
                      QuestionCase{"CloseCancel", Command::Close, Answer::Cancel, false, false},
                      QuestionCase{"CloseNo", Command::Close, Answer::No, true, false},
                      QuestionCase{"CloseYes", Command::Close, Answer::YesOwnFile, true, true},
                      QuestionCase{"CloseYesCancelledDialog", Command::Close, Answer::YesCancelledDialog, false,
                                   false}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, AFailedSaveAfterYesCancelsAndPassesTheErrorOn)
{
    // A file where the folder should be: no one may write there.
    const QString blocker = InDir(QStringLiteral("blocker"));
    QFile(blocker).open(QIODevice::WriteOnly);
    host.dialogAnswers = {blocker + QStringLiteral("/game.txt")};
    boxes.answers = {MessageResult::Yes};
    const int score = game().Team(0).TotalScore();
    // The error leaves New before the standby state is set, so the game keeps its score and its
    // unsaved mark.
    EXPECT_THROW(commands->New(), KorvexError);
    EXPECT_FALSE(host.log.contains(QStringLiteral("standby")));
    EXPECT_TRUE(game().IsDirty());
    EXPECT_EQ(game().Team(0).TotalScore(), score);
}

// ---------------------------------------------------------------- saving

TEST_F(FileCommandsTest, SaveWritesOverItsOwnFileAndSaveAsAlwaysAsks)
{
    // The argument tells whether to ask for a name in any case. With false the dialog opens only
    // because this game has no file yet.
    EXPECT_FALSE(commands->SaveGame(false)) << "never saved: the dialog was cancelled";
    // A single entry: SaveGame itself neither pauses the clock nor commits the edited field.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("save:") + game().FileName()}));
    EXPECT_EQ(host.filters, (QStringList{QStringLiteral("テキストファイル(*.txt)|*.txt")}));
    EXPECT_TRUE(game().IsDirty());

    // No extension is added to a name typed without one.
    const QString bare = InDir(QStringLiteral("決勝"));
    host.dialogAnswers = {bare};
    EXPECT_TRUE(commands->SaveGame(false));
    EXPECT_TRUE(QFileInfo::exists(bare));
    // The journal goes into a second file beside the game. Its name takes .Journal before the
    // extension, or at the end when there is none.
    EXPECT_TRUE(QFileInfo::exists(InDir(QStringLiteral("決勝.Journal"))));
    EXPECT_FALSE(game().IsDirty());

    host.log.clear();
    game().Team(1).GameMember(1).TwoPointShot();
    EXPECT_TRUE(commands->SaveGame(false));
    EXPECT_TRUE(host.log.isEmpty()) << "its own file, without a dialog";
    EXPECT_FALSE(game().IsDirty());

    // The only queued answer was used up above, so this dialog is cancelled; the log shows that it
    // was offered the game's own path.
    EXPECT_FALSE(commands->SaveGame(true));
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("save:") + bare}));
}

TEST_F(FileCommandsTest, ChoosingAnExistingFileAsksBeforeReplacingIt)
{
    const QString taken = InDir(QStringLiteral("taken.txt"));
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me\r\n");
    }
    const QString fresh = InDir(QStringLiteral("fresh.txt"));
    // No: the dialog comes back with the name chosen; then a new name.
    host.dialogAnswers = {taken, fresh};
    // One No is enough: taken.txt exists and raises the question, the dialog opens again, and
    // fresh.txt does not exist yet.
    boxes.answers = {MessageResult::No};
    EXPECT_TRUE(commands->SaveGame(true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("taken.txt は既に存在します。\n上書きしますか?"));
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    // The log notes the name offered, not the one chosen. The last entry is the second dialog,
    // which starts from the refused path although fresh.txt was picked there.
    EXPECT_EQ(host.log.last(), QStringLiteral("save:") + taken);
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Refusing must leave the old contents untouched, byte for byte.
    EXPECT_EQ(kept.readAll(), QByteArray("keep me\r\n"));
    EXPECT_EQ(game().FullName(), fresh);
    EXPECT_TRUE(boxes.shown.size() == 1) << "a new file is written without a question";

    // Yes takes the same path through in one round, and the game then belongs to the replaced
    // file.
    host.dialogAnswers = {taken};
    boxes.answers = {MessageResult::Yes};
    EXPECT_TRUE(commands->SaveGame(true));
    EXPECT_EQ(game().FullName(), taken);
    EXPECT_TRUE(QFileInfo::exists(InDir(QStringLiteral("taken.Journal.txt"))));
}

// ---------------------------------------------------------------- loading

TEST_F(FileCommandsTest, LoadingShowsTheGameReadAndAFinishedOneAsOver)
{
    const QString path = InDir(QStringLiteral("over.txt"));
    game().SetQuarter(QuarterCode::GameOver);
    game().WriteFile(path);
    StartMainGame();
    // Made after StartMainGame so that it works on the game that is current now.
    FileCommands fresh(CurrentGame(), host);
    fresh.LoadGame(path);
    // The finished state is set after the refresh, and the first page is selected last. LoadGame
    // itself asks nothing, pauses nothing and commits nothing.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("standby"), QStringLiteral("refresh"), QStringLiteral("gameover"),
                                     QStringLiteral("page0")}));
    EXPECT_EQ(CurrentGame().FullName(), path);
}

TEST_F(FileCommandsTest, AFileThatFailsToReadChangesNothing)
{
    const QString broken = InDir(QStringLiteral("broken.txt"));
    game().WriteFile(broken);
    // A game is read from two files, so taking the journal away makes the read fail while the main
    // file is still there.
    QFile::remove(InDir(QStringLiteral("broken.Journal.txt")));
    // Written after the broken one, so the game belongs to own.txt and has a further basket; the
    // failed load must change neither.
    const QString own = SavedAndChanged();
    const int scoreB = game().Team(1).TotalScore();
    try {
        commands->LoadGame(broken);
        FAIL() << "a game file without its journal must not open";
    } catch (const KorvexError& error) {
        EXPECT_TRUE(error.Description().contains(QStringLiteral("broken.Journal.txt")))
            << error.Description().toStdString();
    }
    // An empty log means that the read failed before the window was told to change anything.
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(game().FullName(), own);
    EXPECT_EQ(game().Team(1).TotalScore(), scoreB);
    EXPECT_TRUE(game().IsDirty());
}

TEST_F(FileCommandsTest, NewEmptiesTheGameButKeepsThePointsAfterTurnovers)
{
    // Gives the game a path, so that the empty Path below shows that New dropped it.
    game().WriteFile(InDir(QStringLiteral("g.txt")));
    game().SetTeamATurnOverPoint(6);
    game().SetTeamBTurnOverPoint(4);
    boxes.answers = {MessageResult::No};
    commands->New();
    // The starter order is cleared before the standby state, and the refresh follows both, so the
    // window is redrawn from the emptied game.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("pause"), QStringLiteral("commit"), QStringLiteral("starters"),
                                     QStringLiteral("standby"), QStringLiteral("refresh"), QStringLiteral("page0")}));
    EXPECT_TRUE(game().Path().isEmpty());
    EXPECT_EQ(game().Journal().TopicCount(QuarterCode::First), 0);
    // These two values are carried over New, unlike the journal, whose first quarter is empty
    // afterwards.
    EXPECT_EQ(game().TeamATurnOverPoint(), 6);
    EXPECT_EQ(game().TeamBTurnOverPoint(), 4);
}

TEST_F(FileCommandsTest, PrintsPauseAndCommitFirst)
{
    commands->PrintScoreSheet();
    commands->PrintBoxScore();
    // Each print pauses and commits for itself, so the second repeats both steps instead of
    // relying on the first.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("pause"), QStringLiteral("commit"), QStringLiteral("print"),
                                     QStringLiteral("pause"), QStringLiteral("commit"), QStringLiteral("boxscore")}));
}

} // namespace
