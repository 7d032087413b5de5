/*
 * Saves and opens games as pairs of code page 932 text files, a game file and its journal, and
 * compares the bytes on disk and the game in memory with what is expected. The tests share the
 * fixture's game, which starts as a demonstration game without a path, and its temporary folder. A
 * typical test saves, changes or clears the game, opens or saves again, and compares snapshots or
 * file bytes taken before and after. Two tables of small hand-written files cover what the reader
 * accepts and what it refuses. The last tests make saves fail part way, go through links, and put
 * separators into typed text.
 */
#include "model/files/filefixture.h"

#include "support/scopedfilefaults.h"
#include "util/errors.h"
#include "util/paths.h"

#include <QDir>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace filetest;

// The journal's heading line with its eight columns. Tests that write a game file by hand put this
// line alone beside it, because ReadFile fails when the journal is missing.
const char* const Header = "クオーター,時計,チーム,背番号,選手名,トピック,パラメータ１,パラメータ２";

class GameFileTest : public FileTest
{
protected:
    // Besides writing the pair, this leaves the game clean and carrying the saved path and file
    // name, so a test that needs unsaved changes has to make them after this call.
    QString Save(const QString& name = QStringLiteral("決勝.txt"))
    {
        const QString path = PathOf(name);
        game.WriteFile(path);
        return path;
    }

    // Takes the journal's own full name and does not derive it from the game file. The two
    // defaults belong together; a test that saves under another name must pass the matching
    // journal name here.
    QString JournalOf(const QString& name = QStringLiteral("決勝.Journal.txt")) const { return PathOf(name); }
};

TEST_F(GameFileTest, DemonstrationGameWritesTheEightyEightLines)
{
    const QByteArray bytes = Bytes(Save());
    // "大会情報" in code page 932, with no byte-order mark before it.
    EXPECT_TRUE(bytes.startsWith("\x91\xe5\x89\xef\x8f\xee\x95\xf1\r\n"));
    const QStringList lines = CrLfLines(bytes);
    // Stops the test here if the count differs, since the loop below indexes up to lines[87]. The
    // 88 lines are 7 for the tournament, 5 for the rules and 38 for each team: heading, 3 lines of
    // names, 7 time-outs, 7 elapsed times, 2 turnover values and 18 players.
    ASSERT_EQ(lines.size(), 88);
    const std::vector<std::pair<int, QString>> expected{
        {1, QStringLiteral("大会情報")},
        {2, QStringLiteral("名称：第○○回総合バスケットボール選手権")},
        {3, QStringLiteral("No：A-4")},
        {4, QStringLiteral("日付：2004/11/08")},
        {5, QStringLiteral("時刻：13:00")},
        {6, QStringLiteral("場所：○○市総合スポーツセンター")},
        {7, QStringLiteral("クオーター：練習")},
        {8, QStringLiteral("試合ルール")},
        {9, QStringLiteral("ゲーム時間（分）：5")},
        {12, QStringLiteral("個人ファウル（回）：5")},
        {13, QStringLiteral("チームＡ")},
        {16, QStringLiteral("Ａコーチ名：西")},
        {18, QStringLiteral("チャージドタイムアウト2：2")},
        {28, QStringLiteral("チャージドタイムアウト5の経過時間：10")},
        {31, QStringLiteral("Aチームのターンオーバーポイント：0")},
        {32, QStringLiteral("Bチームのターンオーバーポイント：0")},
        {33, QStringLiteral("選手1：4、Ａ山一郎、スターティングメンバー、、PG、00:40:00、10")},
        {38, QStringLiteral("選手6：9、Ａ山六郎、スターティングメンバー、キャプテン、C-F、00:40:00、0")},
        {43, QStringLiteral("選手11：14、Ａ山十一郎、、、SF、DNP、0")},
        {50, QStringLiteral("選手18：-1、、、、、、")},
        {51, QStringLiteral("チームＢ")},
        {52, QStringLiteral("チーム名：南北大学")},
        {61, QStringLiteral("チャージドタイムアウト7：7")},
        {69, QStringLiteral("Aチームのターンオーバーポイント：0")},
        {79, QStringLiteral("選手9：12、Ｂ川九吾、、、SG、00:12:00、-5")},
        {88, QStringLiteral("選手18：-1、、、、、、")},
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
    EXPECT_FALSE(game.IsDirty());
    // The folder is kept with its separator at the end, so Path() + FileName() gives the full path
    // without adding anything.
    EXPECT_EQ(game.Path(), AddTrailingBackslash(dir.path()));
    EXPECT_EQ(game.FileName(), QStringLiteral("決勝.txt"));
}

TEST_F(GameFileTest, AClearedSlotAndTurnoverPointsAreWrittenInBothTeamBlocks)
{
    // Slot 12 (number 15) has no entries, so it can be cleared.
    game.Team(0).Player(12).Clear();
    // An empty slot normally has nothing in its last two fields, as slot 18 shows. Filling them in
    // shows that play time and stats are written as they stand even when the slot has number -1.
    game.Team(0).Player(12).SetPlayTime(QStringLiteral("0:00:00"));
    game.Team(0).Player(12).SetLenovoStats(QStringLiteral("0"));
    game.SetTeamATurnOverPoint(12);
    game.SetTeamBTurnOverPoint(-3);
    const QStringList lines = CrLfLines(Bytes(Save()));
    EXPECT_EQ(lines[43], QStringLiteral("選手12：-1、、、、、0:00:00、0"));
    for (int block : {30, 68}) {
        EXPECT_EQ(lines[block], QStringLiteral("Aチームのターンオーバーポイント：12"));
        EXPECT_EQ(lines[block + 1], QStringLiteral("Bチームのターンオーバーポイント：-3"));
    }
}

TEST_F(GameFileTest, SaveClearOpenGivesTheSameGame)
{
    // Values the demonstration leaves at their defaults.
    game.Setting().SetQuarterMinutes(10);
    game.Setting().SetShotClockSecond(30);
    game.SetTeamATurnOverPoint(7);
    game.SetTeamBTurnOverPoint(9);
    game.SetQuarter(QuarterCode::Fourth);
    game.Team(1).Player(3).SetIsCaptain(true);
    const QString path = Save();
    const QStringList before = Snapshot(game);

    game.Clear();
    // Set back by hand so that the 7 and 9 from above cannot simply be left over in memory when
    // the file is opened.
    game.SetTeamATurnOverPoint(0);
    game.SetTeamBTurnOverPoint(0);
    ASSERT_NE(Snapshot(game), before);
    game.ReadFile(path);
    const QStringList after = Snapshot(game);
    // The demonstration keeps roster slots 1 to 5 on court; an opened game
    // puts its starters there, as a new game start would.
    ASSERT_EQ(after.size(), before.size());
    // The last two snapshot items describe the players on court, one item per team, and are the
    // ones expected to differ, so they are compared apart. In team A slot n wears number n + 3:
    // slots 1 to 5 are numbers 4 to 8, while the starters are 4, 6, 7, 9 and 11.
    for (qsizetype i = 0; i + 2 < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "item " << i;
    for (qsizetype i = before.size() - 2; i < before.size(); ++i)
        EXPECT_EQ(after[i], QStringLiteral("court 4 6 7 9 11 in 4 5 6 7 8 9 11 13 "));
    // The seven tournament lines of the file have none for the referee, so nothing brings the name
    // back after Clear.
    EXPECT_TRUE(game.TournamentReferee().isEmpty());
    EXPECT_EQ(game.FileName(), QStringLiteral("決勝.txt"));
    EXPECT_EQ(game.Path(), AddTrailingBackslash(dir.path()));
}

TEST_F(GameFileTest, AFileWithoutTurnoverLinesOpensWithNoTurnoverPoints)
{
    // The file holds a bare heading. The 8 and 9 set below must give way to 0, which shows that a
    // missing turnover line counts as zero and does not keep the value of the game open before.
    PutText(PathOf(QStringLiteral("t.txt")), QStringLiteral("大会情報\r\n"));
    PutText(PathOf(QStringLiteral("t.Journal.txt")), QString::fromUtf8(Header) + QStringLiteral("\r\n"));
    game.SetTeamATurnOverPoint(8);
    game.SetTeamBTurnOverPoint(9);
    game.ReadFile(PathOf(QStringLiteral("t.txt")));
    EXPECT_EQ(game.TeamATurnOverPoint(), 0);
    EXPECT_EQ(game.TeamBTurnOverPoint(), 0);
}

TEST_F(GameFileTest, OpeningLeavesTheGameClean)
{
    const QString path = Save();
    game.Clear();
    game.ReadFile(path);
    EXPECT_FALSE(game.IsDirty());
}

TEST_F(GameFileTest, EmptyFileNameDoesNothing)
{
    // An empty name returns quietly from both calls, unlike a missing file, which raises an error.
    // No path is taken over either.
    game.WriteFile(QString());
    game.ReadFile(QString());
    EXPECT_TRUE(game.Path().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(GameFileTest, JournalFileNameComesFromTheFileNameAlone)
{
    // The dot in the folder name is there to catch a search for the extension in the whole path.
    // The journal mark goes before the last dot of the file name, so a.b.txt gives
    // a.b.Journal.txt, and a name without a dot gets it at the end.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("v1.2")));
    game.WriteFile(PathOf(QStringLiteral("v1.2/game")));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("v1.2/game.Journal"))));
    game.WriteFile(PathOf(QStringLiteral("v1.2/a.b.txt")));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("v1.2/a.b.Journal.txt"))));
}

// --- Reading rules, each on a small hand-written file --------------------

struct ReadCase
{
    const char* label;
    const char* gameFile; // UTF-8, lines joined by \n, written with CR LF
    std::function<void(Game&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes a failing case show its label where the bytes of the struct would otherwise be
// printed.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class GameFileReading : public GameFileTest, public ::testing::WithParamInterface<ReadCase>
{
protected:
    void Open(const char* gameFile)
    {
        QString text = QString::fromUtf8(gameFile);
        text.replace(u'\n', QStringLiteral("\r\n"));
        PutText(PathOf(QStringLiteral("g.txt")), text);
        PutText(PathOf(QStringLiteral("g.Journal.txt")), QString::fromUtf8(Header) + QStringLiteral("\r\n"));
        // Clears the demonstration game first, so that checks for an empty title or a default rule
        // do not meet its values.
        game.Clear();
        game.ReadFile(PathOf(QStringLiteral("g.txt")));
    }
};

TEST_P(GameFileReading, StoresWhatTheFileSays)
{
    Open(GetParam().gameFile);
    GetParam().check(game);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileReading,
    ::testing::Values(
        ReadCase{"only one rule line keeps the others at their defaults",
                 "試合ルール\nゲーム時間（分）：10",
                 [](Game& g) {
                     EXPECT_EQ(g.Setting().QuarterMinutes(), 10);
                     EXPECT_EQ(g.Setting().ShotClockSecond(), 24);
                     EXPECT_EQ(g.Setting().TeamFoulMax(), 5);
                     EXPECT_EQ(g.Setting().PlayerFoulMax(), 5);
                 }},
        ReadCase{"a further colon stays in the value", "大会情報\n場所：体育館：第1",
                 [](Game& g) { EXPECT_EQ(g.TournamentPlace(), QStringLiteral("体育館：第1")); }},
        ReadCase{"keys in any order, the later value wins",
                 "大会情報\nNo：2\n名称：春\nNo：3\nクオーター：2nd",
                 [](Game& g) {
                     EXPECT_EQ(g.TournamentTitle(), QStringLiteral("春"));
                     EXPECT_EQ(g.TournamentNo(), QStringLiteral("3"));
                     // Period names become QuarterCode numbers, here 2nd becomes 2. Upper and
                     // lower case matter: 1ST in a later case is unknown and reads as practice.
                     EXPECT_EQ(g.Quarter(), 2);
                 }},
        ReadCase{"a key in the wrong section and lines before any heading are ignored",
                 "名称：前\nチームＡ\n名称：違う\nチーム名：東",
                 [](Game& g) {
                     // The first title stands before any heading, and the second stands under a
                     // team, where that key means nothing. Both are passed over without an error.
                     EXPECT_TRUE(g.TournamentTitle().isEmpty());
                     EXPECT_EQ(g.Team(0).Name(), QStringLiteral("東"));
                 }},
        ReadCase{"game over and unknown periods", "大会情報\nクオーター：終了",
                 [](Game& g) { EXPECT_EQ(g.Quarter(), QuarterCode::GameOver); }},
        ReadCase{"an unknown period reads as practice", "大会情報\nクオーター：1ST",
                 [](Game& g) { EXPECT_EQ(g.Quarter(), QuarterCode::Practice); }},
        ReadCase{"a date with a time after it", "大会情報\n日付：2004/1/8 13:00:00",
                 [](Game& g) { EXPECT_EQ(g.TournamentDate(), QDate(2004, 1, 8)); }},
        ReadCase{"slot 01 is slot 1, starters go on court, extra fields are ignored",
                 "チームＢ\n選手01：23、西、スターティングメンバー、キャプテン、C、0:01:00、5、余り",
                 [](Game& g) {
                     ::Player& p = g.Team(1).Player(1);
                     // The line has eight fields. The first seven fill the player in the order
                     // checked here and the eighth is dropped; fewer than seven would be an error.
                     EXPECT_EQ(p.UniformNumber(), 23);
                     EXPECT_EQ(p.Name(), QStringLiteral("西"));
                     EXPECT_TRUE(p.IsStartingMember());
                     EXPECT_TRUE(p.IsCaptain());
                     EXPECT_EQ(p.Position(), QStringLiteral("C"));
                     EXPECT_EQ(p.PlayTime(), QStringLiteral("0:01:00"));
                     EXPECT_EQ(p.LenovoStats(), QStringLiteral("5"));
                     // Compares addresses: the place on court refers to the roster's own Player
                     // and not to a copy, so a change to one is seen through the other.
                     EXPECT_EQ(&g.Team(1).GameMember(1), &p);
                     EXPECT_TRUE(p.IsPlayIn());
                 }},
        ReadCase{"turnover points of the last block read win",
                 "チームＡ\nAチームのターンオーバーポイント：4\nBチームのターンオーバーポイント：5\n"
                 "チームＢ\nAチームのターンオーバーポイント：6\nBチームのターンオーバーポイント：7",
                 [](Game& g) {
                     EXPECT_EQ(g.TeamATurnOverPoint(), 6);
                     EXPECT_EQ(g.TeamBTurnOverPoint(), 7);
                 }},
        ReadCase{"time-out slots and minutes as 16-bit values",
                 "チームＢ\nチャージドタイムアウト7：-32768\nチャージドタイムアウト1の経過時間：32767",
                 [](Game& g) {
                     // These are the two ends of the 16-bit range; 40000 is refused further down.
                     // The keys for a time-out and for its elapsed time begin with the same text
                     // and number, so the reader has to look at what follows the number.
                     EXPECT_EQ(g.Team(1).TimeOutted(7), -32768);
                     EXPECT_EQ(g.Team(1).AnElapsedTime(1), 32767);
                 }},
        ReadCase{"a header-only journal gives an empty journal", "大会情報",
                 [](Game& g) {
                     for (int q = 0; q < QuarterCode::Count; ++q)
                         EXPECT_EQ(g.Journal().TopicCount(q), 0);
                 }}));

struct FailCase
{
    const char* label;
    const char* gameFile;
    int line; // the line the error names
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.label; }

class GameFileFailure : public GameFileTest, public ::testing::WithParamInterface<FailCase>
{
};

// A failed open leaves the game exactly as it was, names and folder included.
TEST_P(GameFileFailure, RaisesNamingTheLineAndChangesNothing)
{
    const QString saved = Save(QStringLiteral("前.txt"));
    // Changed after the save, so the game in memory differs from both files on disk. Going back to
    // the last saved state would therefore not pass as leaving the game unchanged.
    game.Team(0).SetName(QStringLiteral("変更"));
    const QStringList before = Snapshot(game);
    const bool dirty = game.IsDirty();

    QString text = QString::fromUtf8(GetParam().gameFile);
    text.replace(u'\n', QStringLiteral("\r\n"));
    PutText(PathOf(QStringLiteral("bad.txt")), text);
    PutText(PathOf(QStringLiteral("bad.Journal.txt")), QString::fromUtf8(Header) + QStringLiteral("\r\n"));
    try {
        game.ReadFile(PathOf(QStringLiteral("bad.txt")));
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_TRUE(error.Description().contains(QStringLiteral("bad.txt の %1 行目").arg(GetParam().line)))
            << error.Description().toStdString();
    }
    EXPECT_EQ(Snapshot(game), before);
    EXPECT_EQ(game.IsDirty(), dirty);
    EXPECT_EQ(game.FileName(), QStringLiteral("前.txt"));
    EXPECT_EQ(game.Path() + game.FileName(), saved);
}

// Each case breaks one rule. The slot cases have the full seven fields, so the slot number alone
// is at fault, while a name with the separator in it splits into six. An empty value is an error,
// although a rule line that is absent leaves the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileFailure,
    ::testing::Values(
        FailCase{"slot 19", "大会情報\nチームＡ\n選手19：1、、、、、、", 3},
        FailCase{"slot 0", "チームＡ\n選手0：1、、、、、、", 2},
        FailCase{"a name holding the separator leaves too few fields", "チームＡ\n選手1：1、山、田、、、", 2},
        FailCase{"fewer than seven fields", "チームＢ\n選手2：1、、", 2},
        FailCase{"a uniform number that is no number", "チームＢ\n選手2：x、、、、、、", 2},
        FailCase{"a rule that is no number", "試合ルール\nゲーム時間（分）：十", 2},
        FailCase{"an empty rule", "試合ルール\nショットクロック（秒）：", 2},
        FailCase{"a quarter length the clock cannot run", "試合ルール\nゲーム時間（分）：0", 2},
        FailCase{"a quarter length of 100", "試合ルール\nゲーム時間（分）：100", 2},
        FailCase{"a shot clock of 100", "試合ルール\nショットクロック（秒）：100", 2},
        FailCase{"no fouls allowed", "試合ルール\nチームファウル（回）：5\n個人ファウル（回）：0", 3},
        FailCase{"a time-out beyond 16 bits", "チームＡ\nチャージドタイムアウト1：40000", 2},
        FailCase{"a turnover value that is no number", "チームＡ\nAチームのターンオーバーポイント：a", 2},
        FailCase{"an unreadable date", "大会情報\n日付：来週", 2},
        FailCase{"an empty date", "大会情報\n日付：", 2}));

TEST_F(GameFileTest, ARefusedRuleSaysWhichValuesAreAllowed)
{
    PutText(PathOf(QStringLiteral("r.txt")), QStringLiteral("試合ルール\r\nショットクロック（秒）：0\r\n"));
    PutText(PathOf(QStringLiteral("r.Journal.txt")), QString::fromUtf8(Header) + QStringLiteral("\r\n"));
    try {
        game.ReadFile(PathOf(QStringLiteral("r.txt")));
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        // The message gives the allowed range and then quotes the refused text. The comparison
        // ends at the opening bracket, so the wording after it is left open.
        EXPECT_TRUE(error.Description().startsWith(QStringLiteral("数値が範囲外です（1 から 99 まで）:「0」（")))
            << error.Description().toStdString();
    }
}

TEST_F(GameFileTest, AMissingJournalFileFailsAndChangesNothing)
{
    const QString path = Save();
    game.Team(0).SetName(QStringLiteral("変更"));
    const QStringList before = Snapshot(game);
    // The game file itself is still good. The snapshot below therefore shows that none of its
    // contents reach the game before the journal is known to be there.
    ASSERT_TRUE(QFile::remove(JournalOf()));
    try {
        game.ReadFile(path);
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::FileNotFound);
        EXPECT_TRUE(error.Description().contains(QStringLiteral("決勝.Journal.txt")));
    }
    EXPECT_EQ(Snapshot(game), before);
}

TEST_F(GameFileTest, AMissingGameFileFails)
{
    EXPECT_THROW(game.ReadFile(PathOf(QStringLiteral("none.txt"))), KorvexError);
    EXPECT_TRUE(game.Path().isEmpty());
}

// --- Saving never loses the previous pair ---------------------------------

TEST_F(GameFileTest, AnUnwritableFolderRaisesAndWritesNothing)
{
    const QString path = PathOf(QStringLiteral("no/such/folder/g.txt"));
    game.Team(0).SetName(QStringLiteral("新しい名前"));
    EXPECT_THROW(game.WriteFile(path), KorvexError);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(game.IsDirty()); // the change is still unsaved
}

TEST_F(GameFileTest, AWriteThatFailsPartWayLeavesBothOldFilesAsTheyWere)
{
    const QString path = Save();
    const QByteArray oldGame = Bytes(path);
    const QByteArray oldJournal = Bytes(JournalOf());
    game.Team(0).SetName(QStringLiteral("新しい名前"));
    // Team names do not appear in the journal, so a topic is removed to make its new contents
    // differ too. Otherwise an overwritten journal could have the same bytes as the old one.
    game.Journal().RemoveTopic(1, 1);

    // 0 fails at once. 100 falls inside the game file, whose 88 line ends alone take 176 bytes.
    // The old size plus 100 is more than the new game file can hold, as its five-character team
    // name takes 10 bytes, so that failure comes in the journal.
    for (qint64 failAfter : {qint64(0), qint64(100), qint64(oldGame.size() + 100)}) {
        ScopedWriteFault fault(failAfter);
        EXPECT_THROW(game.WriteFile(path), KorvexError) << failAfter;
        EXPECT_EQ(Bytes(path), oldGame) << failAfter;
        EXPECT_EQ(Bytes(JournalOf()), oldJournal) << failAfter;
        EXPECT_TRUE(game.IsDirty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no staged copies left behind";
}

TEST_F(GameFileTest, AJournalThatCannotBePutInPlaceLeavesTheOldPairOrNone)
{
    const QString path = Save();
    const QByteArray oldGame = Bytes(path);
    const QByteArray oldJournal = Bytes(JournalOf());
    game.Team(0).SetName(QStringLiteral("新しい名前"));
    {
        // Lets one rename succeed and refuses the next. The game file is put in place before the
        // journal, so the save has to bring back the old game file.
        ScopedCommitFault fault(1);
        EXPECT_THROW(game.WriteFile(path), KorvexError);
        // No earlier pair has this name, so there are no old contents to bring back, and a game
        // file already put in place has to be removed again.
        EXPECT_THROW(game.WriteFile(PathOf(QStringLiteral("初めて.txt"))), KorvexError);
    }
    EXPECT_EQ(Bytes(path), oldGame);
    EXPECT_EQ(Bytes(JournalOf()), oldJournal);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "nothing of the first save of another name";
    EXPECT_TRUE(game.IsDirty());
}

// An old journal that is there but cannot be read (a socket stands in for one
// the user may not read) must stop the save before the game file is replaced.
TEST_F(GameFileTest, AnOldJournalThatCannotBeReadStopsTheSaveBeforeAnythingIsReplaced)
{
    const QString path = Save();
    const QByteArray oldGame = Bytes(path);
    // bind creates the socket file itself and fails if the path is already taken, so the real
    // journal has to go first.
    ASSERT_TRUE(QFile::remove(JournalOf()));
    const QByteArray journal = QFile::encodeName(JournalOf());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the size must be strictly smaller, so a terminating zero
    // remains after the copied path. Socket paths have a short limit, so a deep temporary folder
    // stops the test here.
    ASSERT_LT(size_t(journal.size()), sizeof(address.sun_path));
    std::copy(journal.begin(), journal.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    game.Team(0).SetName(QStringLiteral("新しい名前"));
    EXPECT_THROW(game.WriteFile(path), KorvexError);
    EXPECT_EQ(Bytes(path), oldGame);
    EXPECT_TRUE(game.IsDirty());
    ::close(socket);
}

// Files reached through links are replaced where they lie; the links stay,
// and nothing is left beside either.
TEST_F(GameFileTest, SavingThroughLinksReplacesTheFilesTheyPointAt)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("store")));
    const QString storedGame = PathOf(QStringLiteral("store/本体.txt"));
    const QString storedJournal = PathOf(QStringLiteral("store/本体.Journal.txt"));
    Put(storedGame, "old game");
    Put(storedJournal, "old journal");
    ASSERT_TRUE(QFile::link(storedGame, PathOf(QStringLiteral("決勝.txt"))));
    // This link is relative and the one above is absolute. A relative target counts from the
    // folder of the link, not from the working directory of the process, so the save has to
    // resolve it that way.
    ASSERT_TRUE(QFile::link(QStringLiteral("store/本体.Journal.txt"), JournalOf()));

    const QString path = Save();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(QFileInfo(JournalOf()).isSymLink());
    EXPECT_TRUE(Bytes(storedGame).startsWith(EncodeCp932(QStringLiteral("大会情報\r\n"))));
    EXPECT_TRUE(Bytes(storedJournal).startsWith(EncodeCp932(QString::fromUtf8(Header))));
    // Hidden makes names with a leading dot show up, and System makes links with a lost target
    // show up, so leftovers of either kind would raise the counts of two.
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    EXPECT_EQ(QDir(dir.path()).entryList(all).size(), 2);
    EXPECT_EQ(QDir(PathOf(QStringLiteral("store"))).entryList(all).size(), 2);
    game.Clear();
    game.ReadFile(path);
    EXPECT_EQ(game.Team(0).TotalScore(), 95);
}

// --- Text typed by the scorer never breaks a saved game ------------------

TEST_F(GameFileTest, SeparatorsAndLineEndsInFieldsSurviveARoundTrip)
{
    ::Player& player = game.Team(0).Player(2);
    // Each file replaces only its own separator. The game file turns the ideographic comma into
    // its half-width form and keeps the ASCII comma; the journal does the reverse and makes the
    // ASCII comma full-width. CR and LF become one space each, hence two spaces before the last
    // character.
    player.SetName(QStringLiteral("山、田,太\r\n郎"));
    player.SetPosition(QStringLiteral("G、F"));
    game.Team(1).SetName(QStringLiteral("南北\n大学"));
    game.SetTournamentPlace(QStringLiteral("体育館\r\n第1"));
    const QString path = Save();

    const QStringList journal = CrLfLines(Bytes(JournalOf()));
    ASSERT_EQ(journal.size(), 151);
    // Number 5 of team A scores in the first quarter; its name column keeps one line and eight fields.
    EXPECT_TRUE(journal.contains(QStringLiteral("1st,0:00:15,A,5,山、田，太  郎,２Ｐショット成功,,")));

    game.Clear();
    game.ReadFile(path);
    // Opening does not turn the replaced characters back. The round trip keeps lines and fields
    // intact, not the exact text that was typed.
    EXPECT_EQ(game.Team(0).Player(2).Name(), QStringLiteral("山､田,太  郎"));
    EXPECT_EQ(game.Team(0).Player(2).Position(), QStringLiteral("G､F"));
    // Play time is the field after the position. Had the separator in the position been written
    // raw, this would hold a piece of the position.
    EXPECT_EQ(game.Team(0).Player(2).PlayTime(), QStringLiteral("00:10:00"));
    EXPECT_EQ(game.Team(1).Name(), QStringLiteral("南北 大学"));
    EXPECT_EQ(game.TournamentPlace(), QStringLiteral("体育館  第1"));
    EXPECT_EQ(game.Team(0).TotalScore(), 95);
}

TEST_F(GameFileTest, CharactersTheCodePageLacksAreWrittenAsQuestionMarks)
{
    // The last character takes two UTF-16 units but gives a single question mark, so replacement
    // goes by whole characters.
    game.Team(0).Player(1).SetName(QStringLiteral("Ren\u00e9e\U0001F3C0"));
    game.SetTournamentTitle(QStringLiteral("春\u301c夏"));
    const QString path = Save();
    game.Clear();
    game.ReadFile(path);
    EXPECT_EQ(game.Team(0).Player(1).Name(), QStringLiteral("Ren?e?"));
    // The wave dash typed on this platform is stored as the code page's tilde.
    EXPECT_EQ(game.TournamentTitle(), QStringLiteral("春\uff5e夏"));
}

} // namespace
