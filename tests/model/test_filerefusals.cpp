// What reading and writing refuse: files that are no game, values the reader
// would not take back, and anything but a regular file. Each refusal names
// the file or the value and leaves the game and the disk as they were.

#include "model/files/filefixture.h"

#include "util/errors.h"

#include <QDir>
#include <QRandomGenerator>

#include <functional>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace filetest;

// A whole journal heading with no line end, so each test adds its own. The tests that put it in
// front of a journal need a first line the reader accepts, to get the refusal from further down.
const QString Header = QStringLiteral("クオーター,時計,チーム,背番号,選手名,トピック,パラメータ１,パラメータ２");

QByteArray Utf16(const QString& text, bool mark)
{
    // The mark is FF FE, low byte first, while utf16() gives units in the byte order of the
    // machine, so mark and text agree on a little-endian host. QString::size() counts 16-bit
    // units, hence twice that many bytes.
    QByteArray bytes = mark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

QByteArray RandomBytes(int size)
{
    QByteArray bytes(size, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(12345);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

// Runs the body in a child process that ends itself after a few seconds, so
// that a refusal that blocks again fails the test instead of hanging it.
int InChild(const std::function<int()>& body)
{
    // The child works on its own copy of the game but on the same disk. What the body does to the
    // game is lost to the parent, as are test failures recorded there, so a body must check
    // everything itself and report by its return value.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        int code = 3;
        // No exception may leave the child's branch, or a second copy of the test runner would
        // carry on with the remaining tests. For the same reason the child leaves by _exit, which
        // runs no destructors or exit handlers of the copied process.
        try {
            code = body();
        } catch (...) {
            code = 4;
        }
        ::_exit(code);
    }
    int status = 0;
    // -1 means that there was no child or that it could not be waited for, which no exit code can
    // be mistaken for.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // A child ended by a signal gives 100 plus its number: the alarm is signal 14, so a hang shows
    // as 114. Bodies keep their own codes below 100 to stay distinct.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Starts each test from a game that was saved and then changed, so that memory and disk differ. A
// refused open that reloaded, cleared or half replaced the game would show up against the
// snapshot.
class FileRefusal : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // The order matters: the file gets the old team name, the rename follows, and the snapshot
        // comes last so that it holds the unsaved change.
        saved = PathOf(QStringLiteral("前.txt"));
        game.WriteFile(saved);
        game.Team(0).SetName(QStringLiteral("変更"));
        before = Snapshot(game);
    }

    // The open fails with a description holding each of the texts, and the
    // game is as it was.
    void ExpectRefused(const QString& path, const QStringList& texts)
    {
        // ADD_FAILURE does not return, so the state of the game is still checked when no error
        // came. An exception of another type is not caught here and fails the test by itself.
        try {
            game.ReadFile(path);
            ADD_FAILURE() << "no error";
        } catch (const KorvexError& error) {
            for (const QString& text : texts)
                EXPECT_TRUE(error.Description().contains(text)) << error.Description().toStdString();
            // Keeps the message short enough to show, whatever the refused file holds.
            EXPECT_LT(error.Description().size(), 400);
        }
        EXPECT_EQ(Snapshot(game), before);
        // The refused path must not become the game's own. The sum is compared with a full path,
        // so Path() has to end in the separator.
        EXPECT_EQ(game.Path() + game.FileName(), saved);
    }

    // Full path of the good game file; its journal lies beside it as 前.Journal.txt, and the cases
    // derive their spoiled files from this pair.
    QString saved;
    QStringList before;
};

// --- Files that are no game -------------------------------------------------

struct NotAGame
{
    const char* label;
    // Gets the bytes of the good game file and returns those to write as x.txt; the next member
    // does the same for the journal. Same leaves a half as it is, so that the refusal can only
    // come from the other one.
    std::function<QByteArray(const QByteArray& gameFile)> gameFile;
    std::function<QByteArray(const QByteArray& journal)> journal;
    // "x.txt" does not occur within "x.Journal.txt", so an error that names the wrong half of the
    // pair fails the test.
    const char* badFile; // the file the error names
    // Part of the message that gives the reason. The cases of random bytes repeat the file name
    // here, since they leave open which check refuses them.
    const char* why;
};

// GoogleTest finds this by the type's namespace and prints the label in place of the raw bytes of
// the struct.
void PrintTo(const NotAGame& c, std::ostream* os) { *os << c.label; }

class NotAGameFile : public FileRefusal, public ::testing::WithParamInterface<NotAGame>
{
};

TEST_P(NotAGameFile, IsRefusedNamingTheFile)
{
    Put(PathOf(QStringLiteral("x.txt")), GetParam().gameFile(Bytes(saved)));
    Put(PathOf(QStringLiteral("x.Journal.txt")), GetParam().journal(Bytes(PathOf(QStringLiteral("前.Journal.txt")))));
    ExpectRefused(PathOf(QStringLiteral("x.txt")), {QString::fromUtf8(GetParam().badFile), QString::fromUtf8(GetParam().why)});
}

QByteArray Same(const QByteArray& bytes) { return bytes; }
QByteArray AsUtf8(const QByteArray& bytes) { return DecodeCp932(bytes).toUtf8(); }
QByteArray AsUtf8WithMark(const QByteArray& bytes) { return "\xEF\xBB\xBF" + AsUtf8(bytes); }
QByteArray AsUtf16(const QByteArray& bytes) { return Utf16(DecodeCp932(bytes), true); }
// Nothing at the start tells the encoding here, but ASCII characters leave zero bytes in the text:
// a line end becomes 0D 00 0A 00.
QByteArray AsUtf16WithoutMark(const QByteArray& bytes) { return Utf16(DecodeCp932(bytes), false); }
// Without any line feed indexOf gives -1, so mid(0) returns the bytes unchanged.
QByteArray WithoutFirstLine(const QByteArray& bytes) { return bytes.mid(bytes.indexOf('\n') + 1); }

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAGameFile,
    ::testing::Values(
        NotAGame{"a game file in UTF-8", AsUtf8, AsUtf8, "x.txt", "見出し"},
        NotAGame{"a game file in UTF-8 with a byte-order mark", AsUtf8WithMark, Same, "x.txt", "UTF-8"},
        NotAGame{"a game file in code page 932 behind a byte-order mark",
                 [](const QByteArray& b) { return "\xEF\xBB\xBF" + b; }, Same, "x.txt", "UTF-8"},
        NotAGame{"a game file in UTF-16", AsUtf16, Same, "x.txt", "UTF-16"},
        NotAGame{"a game file in UTF-16 without a mark", AsUtf16WithoutMark, Same, "x.txt", "テキストファイルではない"},
        NotAGame{"random bytes as the game file", [](const QByteArray&) { return RandomBytes(5000); }, Same, "x.txt",
                 "x.txt"},
        NotAGame{"text without any heading",
                 [](const QByteArray&) { return EncodeCp932(QStringLiteral("名称：春\r\nチーム名：東\r\n")); }, Same,
                 "x.txt", "見出し"},
        NotAGame{"a journal in UTF-8", Same, AsUtf8, "x.Journal.txt", "1 行目に見出し"},
        NotAGame{"a journal in UTF-16", Same, AsUtf16, "x.Journal.txt", "UTF-16"},
        NotAGame{"a journal without its header line", Same, WithoutFirstLine, "x.Journal.txt",
                 "クオーター、時計、チーム、背番号、トピック"},
        NotAGame{"a journal of random bytes", Same, [](const QByteArray&) { return RandomBytes(5000); },
                 "x.Journal.txt", "x.Journal.txt"},
        NotAGame{"a journal whose header lacks the number",
                 Same, [](const QByteArray&) { return EncodeCp932(QStringLiteral("クオーター,時計,チーム,トピック\r\n")); },
                 "x.Journal.txt", "（背番号）"}));

// ExpectRefused looks at the description only; this test pins the error number as well. The
// journal is a good one, so the game file alone causes the error.
TEST_F(FileRefusal, ANoGameFileIsBadFileFormatAndTheNextSaveKeepsTheOldName)
{
    Put(PathOf(QStringLiteral("u.txt")), AsUtf8(Bytes(saved)));
    Put(PathOf(QStringLiteral("u.Journal.txt")), Bytes(PathOf(QStringLiteral("前.Journal.txt"))));
    try {
        game.ReadFile(PathOf(QStringLiteral("u.txt")));
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::BadFileFormat);
    }
    EXPECT_EQ(game.FileName(), QStringLiteral("前.txt"));
}

// --- Anything but a regular file ---------------------------------------------

struct Special
{
    const char* label;
    // Runs in the parent before the fork, with neither path existing yet, and creates just what
    // the case needs.
    std::function<void(const QString& gamePath, const QString& journalPath)> make;
    bool write; // save onto it instead of opening it
    const char* why;
};

void PrintTo(const Special& c, std::ostream* os) { *os << c.label; }

class SpecialFile : public FileRefusal, public ::testing::WithParamInterface<Special>
{
};

// ASSERT in a helper returns from the helper only. The failure is recorded, but the calling test
// runs on. Mode 0600 lets the owner read and write, so a refusal is not one of permissions.
void MakePipe(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// symlink stores the target as given and does not check it, so callers pass absolute paths.
void Link(const QString& target, const QString& path)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

// In a child: a refusal that blocks or reads forever again ends the child by
// its alarm and fails here.
TEST_P(SpecialFile, IsRefusedAtOnce)
{
    const QString gamePath = PathOf(QStringLiteral("s.txt"));
    const QString journalPath = PathOf(QStringLiteral("s.Journal.txt"));
    GetParam().make(gamePath, journalPath);
    const QString why = QString::fromUtf8(GetParam().why);
    const bool write = GetParam().write;
    // The snapshot is compared inside the child, because the parent's game stays untouched
    // whatever the child does.
    const int code = InChild([&] {
        try {
            if (write)
                game.WriteFile(gamePath);
            else
                game.ReadFile(gamePath);
            return 10;
        } catch (const KorvexError& error) {
            // "s." begins both s.txt and s.Journal.txt, so this accepts either half as the one
            // named.
            if (!error.Description().contains(why) || !error.Description().contains(QStringLiteral("s.")))
                return 11;
            return Snapshot(game) == before ? 0 : 12;
        }
    });
    EXPECT_EQ(code, 0) << "10 no error, 11 another message, 12 the game changed, 114 hung";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialFile,
    ::testing::Values(
        Special{"a named pipe as the game file", [](const QString& g, const QString&) { MakePipe(g); }, false,
                "名前付きパイプ"},
        Special{"a named pipe as the journal file",
                [](const QString& g, const QString& j) {
                    // The game file has to be good, or the open would fail before it got to the
                    // journal. The lambda has no access to the fixture, so it finds the folder
                    // through the path it is given.
                    QFile::copy(QFileInfo(g).dir().filePath(QStringLiteral("前.txt")), g);
                    MakePipe(j);
                },
                false, "名前付きパイプ"},
        Special{"a link to a named pipe",
                [](const QString& g, const QString&) {
                    // The pipe gets a name of its own beside the link, so the path opened is a
                    // link and only its target is a pipe.
                    MakePipe(g + QStringLiteral(".pipe"));
                    Link(g + QStringLiteral(".pipe"), g);
                },
                false, "名前付きパイプ"},
        Special{"a link to an endless device", [](const QString& g, const QString&) { Link(QStringLiteral("/dev/zero"), g); },
                false, "デバイス"},
        Special{"a folder as the game file", [](const QString& g, const QString&) { QDir().mkdir(g); }, false,
                "フォルダー"},
        Special{"an oversized game file",
                [](const QString& g, const QString&) {
                    QFile file(g);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    // One megabyte past the 32 MB that the writer's refusal names as the limit.
                    ASSERT_TRUE(file.resize(33 * 1024 * 1024)); // sparse: costs no disk
                },
                false, "大きすぎます"},
        Special{"saving onto a named pipe", [](const QString& g, const QString&) { MakePipe(g); }, true,
                "名前付きパイプ"},
        Special{"saving where the journal is a named pipe", [](const QString&, const QString& j) { MakePipe(j); }, true,
                "名前付きパイプ"},
        Special{"saving onto a folder", [](const QString& g, const QString&) { QDir().mkdir(g); }, true, "フォルダー"},
        Special{"saving onto a link to a device", [](const QString& g, const QString&) { Link(QStringLiteral("/dev/null"), g); },
                true, "デバイス"}));

TEST_F(FileRefusal, AFailedSaveOntoAPipeLeavesThePipeAndTheGameAsTheyWere)
{
    const QString path = PathOf(QStringLiteral("p.txt"));
    MakePipe(path);
    // Exit codes: 0 refused with the change still unsaved, 1 refused but the game counts as saved,
    // 2 no error. The game is dirty from the rename in SetUp.
    EXPECT_EQ(InChild([&] {
                  try {
                      game.WriteFile(path);
                  } catch (const KorvexError&) {
                      return game.IsDirty() ? 0 : 1;
                  }
                  return 2;
              }),
              0);
    // lstat reports what stands at the path itself, without following a link, so a pipe replaced
    // by a regular file or a link would be noticed.
    struct stat info{};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("p.Journal.txt"))));
}

// --- Memory -------------------------------------------------------------------

#if !defined(__SANITIZE_ADDRESS__)
qint64 StatusKilobytes(const char* field)
{
    // "self" is the process that reads the file, so this has to be called in the child to measure
    // the child.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The field is passed with its colon: for "VmRSS:   1234 kB" the rest is trimmed to "1234
        // kB" and its first word gives 1234.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Opening a large file of lines that add nothing holds no more than a few
// times the file's size at its peak (measured in a child of its own).
TEST_F(FileRefusal, ALargeFileOfEmptyOrRepeatedLinesOpensInFewTimesItsSize)
{
    // Below the 32 MB limit, so the file is opened and not refused for its size.
    constexpr int Size = 24 * 1024 * 1024;
    const QByteArray repeated = EncodeCp932(QStringLiteral("名称：x\r\n"));
    QByteArray gameFile = EncodeCp932(QStringLiteral("大会情報\r\n"));
    // Each line takes 9 bytes in code page 932, which makes about 2.8 million lines that set the
    // same title again.
    while (gameFile.size() < Size)
        gameFile += repeated;
    Put(PathOf(QStringLiteral("big.txt")), gameFile);
    // The first line feed ends the heading line; all the others are empty lines.
    Put(PathOf(QStringLiteral("big.Journal.txt")), EncodeCp932(Header) + QByteArray(Size, '\n'));
    const int code = InChild([&] {
        // VmRSS is the memory held now, VmHWM the highest so far. Subtracting the first leaves out
        // what the child took over from the test process, including the test data built above.
        const qint64 baseline = StatusKilobytes("VmRSS:");
        game.ReadFile(PathOf(QStringLiteral("big.txt")));
        const qint64 peak = StatusKilobytes("VmHWM:");
        // Shows that the file was really read, since an open that did nothing would use little
        // memory too.
        if (game.TournamentTitle() != QStringLiteral("x"))
            return 1;
        const qint64 usedBytes = (peak - baseline) * 1024;
        // The bound comes to 2 × 24 MB × 4 = 192 MB.
        return usedBytes < 2 * qint64(Size) * 4 ? 0 : 2; // both files, four times their size
    });
    EXPECT_EQ(code, 0);
}
#endif

// --- Values the writer refuses ----------------------------------------------

struct WriterCase
{
    const char* label;
    // Called outside the try block, so the game itself has to accept the value; only the save may
    // refuse it.
    std::function<void(Game&)> spoil;
    const char* named; // what the message names
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.label; }

class WriterRefusal : public FileTest, public ::testing::WithParamInterface<WriterCase>
{
};

TEST_P(WriterRefusal, RaisesBeforeWritingAnything)
{
    const QString old = PathOf(QStringLiteral("前.txt"));
    game.WriteFile(old);
    const QByteArray oldBytes = Bytes(old);
    GetParam().spoil(game);
    // The new name shows that no file is created, the old one that the existing file is not
    // overwritten.
    for (const QString& name : {QStringLiteral("新.txt"), QStringLiteral("前.txt")}) {
        try {
            game.WriteFile(PathOf(name));
            ADD_FAILURE() << "no error";
        } catch (const KorvexError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
            EXPECT_TRUE(error.Description().contains(QString::fromUtf8(GetParam().named)))
                << error.Description().toStdString();
            EXPECT_TRUE(error.Description().endsWith(QStringLiteral("保存できません。")));
        }
    }
    // The two files are 前.txt and its journal from the first save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(Bytes(old), oldBytes);
    EXPECT_EQ(game.FileName(), QStringLiteral("前.txt"));
    EXPECT_TRUE(game.IsDirty());
}

// Only the clock, the team letter and the first parameter vary. The team argument stays 0, so "A"
// is the letter that agrees with it and "B" contradicts it.
void AddEntry(Game& g, const QTime& time, const QString& teamChar, const QVariant& param1)
{
    g.Journal().AddTopic(1, time, 0, teamChar, 4, TopicTypeCode::Foul, param1, QStringLiteral("  1回目"));
}

// Numeric cases sit at or just past a limit: 0 and 100 enclose the 1 to 99 allowed for quarter
// minutes, and year 10000 is the first with five digits. The oversized place name has 17 × 1024 ×
// 1024 characters of two bytes each in code page 932, so 34 MB against a limit of 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterRefusal,
    ::testing::Values(
        WriterCase{"no quarter length", [](Game& g) { g.Setting().SetQuarterMinutes(0); }, "ゲーム時間（分） の値 0"},
        WriterCase{"a quarter of 100 minutes", [](Game& g) { g.Setting().SetQuarterMinutes(100); }, "1 から 99 まで"},
        WriterCase{"a shot clock of 100 seconds", [](Game& g) { g.Setting().SetShotClockSecond(100); },
                   "ショットクロック（秒） の値 100"},
        WriterCase{"no team fouls", [](Game& g) { g.Setting().SetTeamFoulMax(0); }, "チームファウル（回） の値 0"},
        WriterCase{"a negative foul limit", [](Game& g) { g.Setting().SetPlayerFoulMax(-5); }, "1 以上"},
        WriterCase{"an invalid date", [](Game& g) { g.SetTournamentDate(QDate()); }, "日付が正しくない"},
        WriterCase{"a year past 9999", [](Game& g) { g.SetTournamentDate(QDate(10000, 1, 1)); }, "10000/01/01"},
        WriterCase{"an invalid clock reading", [](Game& g) { AddEntry(g, QTime(), QStringLiteral("A"), QStringLiteral("P")); },
                   "時計が正しくない"},
        WriterCase{"a team letter that reads back as no team",
                   [](Game& g) { AddEntry(g, QTime(0, 1), QStringLiteral("X"), QStringLiteral("P")); }, "「X」"},
        WriterCase{"a team letter of the other team",
                   [](Game& g) { AddEntry(g, QTime(0, 1), QStringLiteral("B"), QStringLiteral("P")); }, "「B」"},
        WriterCase{"a comma in a parameter",
                   [](Game& g) { AddEntry(g, QTime(0, 1), QStringLiteral("A"), QStringLiteral("P,1")); }, "「P,1」"},
        // What the reader refuses as no text file or as too large for a game.
        WriterCase{"a zero character in a name",
                   [](Game& g) { g.Team(1).Player(2).SetName(QStringLiteral("山田") + QChar(0) + QStringLiteral("太郎")); },
                   "選手2"},
        WriterCase{"a game file past the size a game is opened up to",
                   [](Game& g) { g.SetTournamentPlace(QString(17 * 1024 * 1024, u'あ')); }, "32 MB"},
        WriterCase{"more entries than a journal is opened with",
                   [](Game& g) {
                       // The "<=" makes 100001 entries, one more than the limit named in the
                       // message.
                       for (int i = 0; i <= 100000; ++i)
                           g.Journal().AddTopic(1, QTime(0, 1), 0, QStringLiteral("A"), PersonNumber::None,
                                                TopicTypeCode::Deffence, QStringLiteral("マンツーマン"), QString());
                   },
                   "100000 件"}));

// A path ending in the separator names no file: the pair written would be
// the default name and a bare ".Journal".
class NamelessPath : public FileTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(NamelessPath, IsRefusedBeforeWritingAnything)
{
    const QString old = PathOf(QStringLiteral("前.txt"));
    game.WriteFile(old);
    // Makes the game dirty after the save, so the check at the end can tell that the refused save
    // did not mark it as saved.
    game.SetTournamentPlace(QStringLiteral("体育館"));
    const QString path = dir.path() + QStringLiteral("/") + QString::fromUtf8(GetParam());
    try {
        game.WriteFile(path);
        ADD_FAILURE() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
        EXPECT_EQ(error.Source(), QStringLiteral("Game.WriteFile"));
        // Only the first 20 characters of the path are compared, so the check does not depend on
        // how much of a long path the message quotes.
        EXPECT_TRUE(error.Description().startsWith(QStringLiteral("「") + path.left(20)));
        EXPECT_TRUE(error.Description().endsWith(QStringLiteral(" にはファイル名がないため、保存できません。")))
            << error.Description().toStdString();
    }
    // Counts folders and hidden entries too: a bare ".Journal" begins with a dot and a newly made
    // "sub" is a folder, and a listing of plain files would miss both.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    EXPECT_EQ(game.FullName(), old);
    EXPECT_TRUE(game.IsDirty());
}

// The empty string gives the test folder itself with a separator at the end; "sub/" names a folder
// that does not exist and must not be created.
INSTANTIATE_TEST_SUITE_P(Cases, NamelessPath, ::testing::Values("", "sub/"));

// --- Messages -------------------------------------------------------------------

class ReaderMessage : public FileRefusal
{
protected:
    // Writes both files, opens them and returns the description of the refusal. If the open
    // succeeds, the text returned matches none of the expected messages, so the caller's check
    // fails and shows it.
    QString MessageOf(const QString& gameText, const QString& journalText)
    {
        PutText(PathOf(QStringLiteral("m.txt")), gameText);
        PutText(PathOf(QStringLiteral("m.Journal.txt")), journalText);
        try {
            game.ReadFile(PathOf(QStringLiteral("m.txt")));
        } catch (const KorvexError& error) {
            return error.Description();
        }
        return QStringLiteral("<no error>");
    }

    // The journal is a heading line alone, so the message comes from the game file.
    QString GameMessage(const QString& lines) { return MessageOf(lines, Header + CrLf); }
    QString JournalMessage(const QString& entries)
    {
        return MessageOf(QStringLiteral("チームＡ\r\n選手1：4、山、、、、、\r\n"), Header + CrLf + entries);
    }

    static inline const QString CrLf = QStringLiteral("\r\n");
};

TEST_F(ReaderMessage, ANumberPastThirtyTwoBitsNamesTheWholeRange)
{
    // 2147483648 is one more than the largest 32-bit number. The journal value below does not fit
    // 64 bits either, and both must give the same range.
    EXPECT_TRUE(GameMessage(QStringLiteral("チームＢ\r\n選手3：2147483648、、、、、、\r\n"))
                    .startsWith(QStringLiteral("チームＢの選手 3 の背番号: 数値が範囲外です（-2147483648 から 2147483647 まで）:「2147483648」（")));
    EXPECT_TRUE(JournalMessage(QStringLiteral("1st,0:00:01,A,99999999999999999999999,,x,,\r\n"))
                    .startsWith(QStringLiteral("背番号: 数値が範囲外です（-2147483648 から 2147483647 まで）")));
}

TEST_F(ReaderMessage, AHugeValueIsQuotedOnlyInPart)
{
    const QString huge(1024 * 1024, u'x');
    // Puts the long value in five places: a date, a number, a player line, the clock of an entry
    // and the journal's heading line. Its 1048576 characters are the count the message must state
    // after the shortened quote.
    for (const QString& message : {GameMessage(QStringLiteral("大会情報\r\n日付：") + huge + CrLf),
                                   GameMessage(QStringLiteral("試合ルール\r\nゲーム時間（分）：") + huge + CrLf),
                                   GameMessage(QStringLiteral("チームＡ\r\n選手1：") + huge + CrLf),
                                   JournalMessage(QStringLiteral("1st,") + huge + QStringLiteral(",A,4,,x,,\r\n")),
                                   MessageOf(QStringLiteral("大会情報\r\n"), huge + CrLf)}) {
        EXPECT_LT(message.size(), 300) << message.left(300).toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("xxxxxxxx…」（1048576 文字）"))) << message.left(300).toStdString();
    }
}

TEST_F(ReaderMessage, AJournalLineSaysWhoseEntryWasRefusedAndWhy)
{
    QString fouls;
    for (int i = 0; i < 6; ++i)
        fouls += QStringLiteral("1st,0:00:05,A,4,,ファウル,P,\r\n");
    EXPECT_EQ(JournalMessage(fouls),
              QStringLiteral("チーム「A」・背番号 4 の「ファウル」: 背番号 4 のファウルが 6 回目になります（ファウルは 1 人 5 回までです）。"
                             "（%1 の 7 行目）")
                  .arg(QDir::toNativeSeparators(PathOf(QStringLiteral("m.Journal.txt")))));
    // The full-width letter has to be quoted as it was written in the file.
    EXPECT_TRUE(JournalMessage(QStringLiteral("1st,0:00:05,Ｃ,4,,アシスト成功,,\r\n"))
                    .startsWith(QStringLiteral("チーム「Ｃ」・背番号 4 の「アシスト成功」: ")));
}

TEST_F(ReaderMessage, APlayerLineSaysWhichTeamAndSlot)
{
    // Two separators make three items, the last two empty, where seven are needed; empty items
    // count, as the lines with a number and six separators show.
    EXPECT_TRUE(GameMessage(QStringLiteral("チームＢ\r\n選手7：5、、\r\n"))
                    .startsWith(QStringLiteral("チームＢの選手 7 の項目が足りません（3 個、7 個必要です）:「5、、」")));
    // The item count is right here, so the refusal concerns the number alone: the kanji 五 is not
    // read as a digit.
    EXPECT_TRUE(GameMessage(QStringLiteral("チームＡ\r\n選手2：五、、、、、、\r\n"))
                    .startsWith(QStringLiteral("チームＡの選手 2 の背番号: 数値として読めません:「五」")));
}

} // namespace
