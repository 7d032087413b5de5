// A save that ends at any moment (a crash, a kill, a power cut) leaves the
// previous game or the new one, never the new game file beside the old
// journal. Saves and opens after a crash run in a program of their own
// (savechild), so that every open starts in a fresh process.

#include "model/files/filefixture.h"
#include "model/files/savevariants.h"

#include "support/scopedfilefaults.h"
#include "util/errors.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <iostream>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace filetest;

const QString GameName = QStringLiteral("決勝.txt");
const QString JournalName = QStringLiteral("決勝.Journal.txt");
constexpr int EndedAtStep = 77;

struct ChildRun
{
    int code = -1;
    QString out;
};

ChildRun Child(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(KORVEX_SAVE_CHILD), arguments);
    if (!child.waitForFinished(60000))
        child.kill();
    child.waitForFinished();
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1,
            QString::fromUtf8(child.readAllStandardOutput()).trimmed()};
}

class SaveCrash : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // What each variant opens as after a save that nothing interrupted.
        QTemporaryDir reference;
        for (int variant : {0, 1}) {
            const QString path = reference.filePath(QStringLiteral("ref%1.txt").arg(variant));
            ASSERT_EQ(Child({QStringLiteral("save"), path, QString::number(variant)}).out, QStringLiteral("saved"));
            opened[variant] = Child({QStringLiteral("open"), path}).out;
            ASSERT_TRUE(opened[variant].startsWith(QStringLiteral("game "))) << opened[variant].toStdString();
        }
        ASSERT_NE(opened[0], opened[1]);
    }

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path() const { return dir.filePath(GameName); }

    void Save(int variant) { ASSERT_EQ(Child({QStringLiteral("save"), Path(), QString::number(variant)}).out, QStringLiteral("saved")); }

    QString Open(const QStringList& more = {}) const { return Child(QStringList{QStringLiteral("open"), Path()} + more).out; }

    // Every file in the folder, hidden ones too.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }

    void EmptyFolder() const
    {
        for (const QString& name : Files())
            ASSERT_TRUE(QFile::remove(dir.filePath(name)));
    }

    // Opened by a user who may not write the folder: nothing can be finished,
    // and nothing on disk changes.
    QString OpenReadOnly() const
    {
        const QStringList before = Files();
        std::map<QString, QByteArray> bytes;
        for (const QString& name : before)
            bytes[name] = Bytes(dir.filePath(name));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
        const QString read = Open({QStringLiteral("0"), QStringLiteral("unprivileged")});
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        EXPECT_EQ(Files(), before);
        for (const QString& name : before)
            EXPECT_EQ(Bytes(dir.filePath(name)), bytes[name]) << name.toStdString();
        return read;
    }

    // Variant 0 on disk, then variant 1 saved by a process that ends right
    // after the given step. Returns the step's name, or empty text when the
    // save has fewer steps.
    QString SaveEndingAt(int step)
    {
        EmptyFolder();
        Save(0);
        const ChildRun run = Child({QStringLiteral("save"), Path(), QStringLiteral("1"), QString::number(step)});
        if (run.code == 0)
            return {};
        EXPECT_EQ(run.code, EndedAtStep) << run.out.toStdString();
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("ended at "))) << run.out.toStdString();
        return run.out.mid(9);
    }

    static inline QString opened[2];
    QTemporaryDir dir;
};

// The process ends after each step of the save in turn. Until the commit
// record stands, the open reads the previous game; from then on, the new one,
// whether or not the folder can be written; the next save of the name leaves
// nothing but its two files.
TEST_F(SaveCrash, AnOpenAfterASaveEndedAtAnyStepReadsTheOldOrTheNewGameWhole)
{
    const QStringList bothFiles{JournalName, GameName};
    bool decided = false;
    int steps = 0;
    for (int step = 1; step < 40; ++step) {
        const QString name = SaveEndingAt(step);
        if (name.isEmpty())
            break;
        steps = step;
        decided = decided || name == QStringLiteral("record in place");
        SCOPED_TRACE("ended after step " + std::to_string(step) + ": " + name.toStdString());
        const QString& expected = opened[decided ? 1 : 0];

        EXPECT_EQ(OpenReadOnly(), expected);
        EXPECT_EQ(Open(), expected);
        EXPECT_EQ(Open(), expected) << "the first open settled it";
        if (decided) {
            EXPECT_EQ(Files(), bothFiles) << "the open finished the save";
        }
        Save(0);
        EXPECT_EQ(Files(), bothFiles);
    }
    // Two staged copies, the record staged and put in place, two renames,
    // the folder synced, the record removed.
    EXPECT_EQ(steps, 8);
    EXPECT_TRUE(decided);
}

// An open that finishes an interrupted save can itself be ended at each of its
// steps: the open after it still reads the new game.
TEST_F(SaveCrash, AnOpenThatFinishesASaveCanEndAtAnyStepToo)
{
    for (int saveStep : {4, 5, 6, 7}) {
        for (int openStep = 1; openStep < 10; ++openStep) {
            SCOPED_TRACE("save ended after step " + std::to_string(saveStep) + ", open after step " + std::to_string(openStep));
            ASSERT_FALSE(SaveEndingAt(saveStep).isEmpty());
            const ChildRun run = Child({QStringLiteral("open"), Path(), QString::number(openStep)});
            EXPECT_EQ(Open(), opened[1]);
            if (run.code == 0) {
                EXPECT_EQ(run.out, opened[1]);
                break;
            }
            EXPECT_EQ(run.code, EndedAtStep) << run.out.toStdString();
        }
    }
}

// Kills a process that saves the two variants in turn at random moments, and
// opens after each kill. KORVEX_SAVE_KILLS sets how many (200 by default).
TEST_F(SaveCrash, RandomKillsDuringSavesNeverLeaveAMixedPair)
{
    const int kills = qEnvironmentVariableIsSet("KORVEX_SAVE_KILLS") ? qEnvironmentVariableIntValue("KORVEX_SAVE_KILLS") : 200;
    Save(0);
    QRandomGenerator random(20270102);
    std::map<QString, int> counts;
    int mixed = 0;
    int refused = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(KORVEX_SAVE_CHILD), {QStringLiteral("loop"), Path()});
        ASSERT_TRUE(saver.waitForReadyRead(60000));
        // The moment of the kill: anywhere within the first few saves.
        ::usleep(random.bounded(30000u));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
        const QStringList left = Files();
        if (left.contains(u'.' + GameName + QStringLiteral(".korvex-commit")))
            ++counts[QStringLiteral("record")];
        else if (left.size() > 2)
            ++counts[QStringLiteral("copies")];
        const QString read = Open();
        if (read == opened[0])
            ++counts[QStringLiteral("old")];
        else if (read == opened[1])
            ++counts[QStringLiteral("new")];
        else if (read.startsWith(QStringLiteral("refused")))
            ++refused;
        else
            ++mixed;
        EXPECT_TRUE(read == opened[0] || read == opened[1]) << "kill " << kill << ": " << read.toStdString();
    }
    std::cout << "[ kills    ] " << kills << " kills: variant 0 " << counts[QStringLiteral("old")] << ", variant 1 "
              << counts[QStringLiteral("new")] << ", mixed " << mixed << ", refused " << refused << "; left a record "
              << counts[QStringLiteral("record")] << ", only staged copies " << counts[QStringLiteral("copies")] << std::endl;
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(refused, 0);
    Save(0);
    EXPECT_EQ(Files(), (QStringList{JournalName, GameName})) << "the next save removed every leftover";
}

// --- Hand-made states after a crash, in this process ------------------------

struct Crash
{
};

struct HandMade
{
    const char* label;
    int crashAfter;   // steps of the save of variant 1 that complete
    int commitFault;  // renames that succeed before one is refused; -1 none
    std::function<void(const QString& folder)> spoil;
    int expected;     // 0 or 1: the variant read; 2: variant 1 with the title edited by hand; -1 refused
    int error = ErrorNumber::FileAccess; // when refused
};

const QString HandTitle = QStringLiteral("手で直した");

void EditTitleByHand(const QString& folder)
{
    QFile file(QDir(folder).filePath(GameName));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(EncodeCp932(QStringLiteral("大会情報\r\n名称：") + HandTitle + QStringLiteral("\r\n")));
}

void PrintTo(const HandMade& c, std::ostream* os) { *os << c.label; }

class HandMadeState : public ::testing::TestWithParam<HandMade>
{
protected:
    QStringList Snapshot(int variant)
    {
        Game& game = SaveVariant(variant);
        game.WriteFile(dir.filePath(QStringLiteral("ref.txt")));
        game.Clear();
        game.ReadFile(dir.filePath(QStringLiteral("ref.txt")));
        QFile::remove(dir.filePath(QStringLiteral("ref.txt")));
        QFile::remove(dir.filePath(QStringLiteral("ref.Journal.txt")));
        return filetest::Snapshot(game);
    }

    QTemporaryDir dir;
};

QString Helper(const QString& folder, const char* role)
{
    return QDir(folder).filePath(u'.' + GameName + QStringLiteral(".korvex-") + QLatin1String(role));
}

void Truncate(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.exists()) << path.toStdString();
    ASSERT_TRUE(file.resize(file.size() / 2));
}

TEST_P(HandMadeState, OpensTheVariantItKeepsAndTheNextSaveReplacesItWhole)
{
    const QStringList old = Snapshot(0);
    const QStringList fresh = Snapshot(1);
    const QString path = dir.filePath(GameName);
    SaveVariant(0).WriteFile(path);
    {
        Game& game = SaveVariant(1);
        std::optional<ScopedCommitFault> fault;
        if (GetParam().commitFault >= 0)
            fault.emplace(GetParam().commitFault);
        ScopedCommitStepHook hook([count = 0, last = GetParam().crashAfter](const char*) mutable {
            if (++count == last)
                throw Crash{};
        });
        EXPECT_THROW(game.WriteFile(path), Crash);
    }
    if (GetParam().spoil)
        GetParam().spoil(dir.path());

    Game& game = StartMainGame();
    game.Clear();
    if (GetParam().expected < 0) {
        try {
            game.ReadFile(path);
            ADD_FAILURE() << "no error";
        } catch (const KorvexError& error) {
            EXPECT_EQ(error.Number(), GetParam().error);
            EXPECT_TRUE(error.Description().contains(QStringLiteral("決勝."))) << error.Description().toStdString();
        }
    } else {
        QStringList expected = GetParam().expected == 0 ? old : fresh;
        if (GetParam().expected == 2)
            expected[0] = HandTitle;
        ASSERT_NO_THROW(game.ReadFile(path));
        EXPECT_EQ(filetest::Snapshot(game), expected);
    }

    SaveVariant(1).WriteFile(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{JournalName, GameName}));
    Game& again = StartMainGame();
    again.Clear();
    again.ReadFile(path);
    EXPECT_EQ(filetest::Snapshot(again), fresh);
}

// Steps of a save: 1 and 2 staged, 3 record staged, 4 record in place,
// 5 and 6 renamed, 7 synced, 8 record removed; when the second rename is
// refused, 6 the game file's previous contents staged, 7 put back.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeState,
    ::testing::Values(
        HandMade{"a staged game copy cut short before the record: the old game", 2, -1,
                 [](const QString& f) { Truncate(Helper(f, "staged-1")); }, 0},
        HandMade{"a staged copy that lost its tail on disk after the record: undone, the old game", 4, -1,
                 [](const QString& f) { Truncate(Helper(f, "staged-2")); }, 0},
        HandMade{"a record that is no record: its staged copies are not read", 4, -1,
                 [](const QString& f) {
                     QFile file(Helper(f, "commit"));
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                     file.write("{}");
                 },
                 0},
        HandMade{"the game file replaced, then changed by hand: neither pair is whole", 5, -1,
                 [](const QString& f) { Truncate(QDir(f).filePath(GameName)); }, -1},
        HandMade{"the staged journal lost after the game file was replaced: neither pair is whole", 5, -1,
                 [](const QString& f) { ASSERT_TRUE(QFile::remove(Helper(f, "staged-2"))); }, -1},
        HandMade{"both renamed, only the record left: the new game", 7, -1, nullptr, 1},
        HandMade{"both renamed, only the record left, the game file edited by hand: as it stands", 7, -1,
                 EditTitleByHand, 2},
        HandMade{"both renamed, only the record left, the journal deleted by hand: not found as ever", 7, -1,
                 [](const QString& f) { ASSERT_TRUE(QFile::remove(QDir(f).filePath(JournalName))); }, -1,
                 ErrorNumber::FileNotFound},
        HandMade{"the journal rename refused, ended before the game file was put back: the new game", 6, 1, nullptr, 1},
        HandMade{"the journal rename refused, ended once the game file was put back: the old game", 7, 1, nullptr, 0},
        HandMade{"the game file put back and the copies gone, only the record left: the old game", 7, 1,
                 [](const QString& f) { ASSERT_TRUE(QFile::remove(Helper(f, "staged-2"))); }, 0}));

// Only this program's own leftovers of the same name are removed: the
// scorer's files beside them, and those of other games, stay.
TEST_F(SaveCrash, TheNextSaveRemovesOnlyItsOwnLeftovers)
{
    ASSERT_FALSE(SaveEndingAt(2).isEmpty()); // leaves both staged copies
    const QStringList others{QStringLiteral(".決勝.txt"), QStringLiteral(".準決勝.txt.korvex-staged-1"),
                             QStringLiteral("決勝.txt.bak"), QStringLiteral("決勝.txt.a1B2c3")};
    for (const QString& name : others)
        Put(dir.filePath(name), "the scorer's");
    QStringList leftovers = Files();
    for (const QString& name : others)
        leftovers.removeAll(name);
    ASSERT_EQ(leftovers.size(), 4) << leftovers.join(u' ').toStdString(); // the pair and two staged copies
    Save(1);
    QStringList expected = others;
    expected << JournalName << GameName;
    expected.sort();
    EXPECT_EQ(Files(), expected);
    for (const QString& name : others)
        EXPECT_EQ(Bytes(dir.filePath(name)), QByteArray("the scorer's"));
}

} // namespace
