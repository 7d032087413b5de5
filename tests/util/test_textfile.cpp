/*
 * Checks reading, writing and atomic replacement of text files in a temporary folder. Files are
 * mostly prepared and inspected through plain QFile helpers, so that the functions under test do
 * not vouch for themselves. Scoped faults and a step hook break a write at a chosen stage; the
 * tests then compare the contents with the old bytes and list the folder.
 */
#include "util/atomicfiles.h"
#include "support/scopedfilefaults.h"
#include "util/errors.h"
#include "util/fileerrors.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker instead of empty bytes, so a missing file is not
    // mistaken for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open is recorded and ends Put only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class TextFileTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TextFileTest, WritesCodePageBytesWithNothingAddedAndReadsThemBack)
{
    const QString path = PathOf(QStringLiteral("チーム.txt"));
    const QString text = QStringLiteral("Ａ山一郎\r\n4,山\u301c\r\nlast");
    WriteTextFile(path, text);
    // Each Japanese character takes two bytes and each ASCII one a single byte; the wave dash
    // U+301C is stored as 81 60. No byte order mark stands in front, and no line end is added
    // after "last".
    EXPECT_EQ(Bytes(path), QByteArray("\x82\x60\x8e\x52\x88\xea\x98\x59\r\n4,\x8e\x52\x81\x60\r\nlast"));
    // The wave dash comes back as the full-width tilde it was stored as.
    EXPECT_EQ(ReadTextFile(path), QStringLiteral("Ａ山一郎\r\n4,山～\r\nlast"));
}

TEST_F(TextFileTest, ReplacesAnExistingFileWhole)
{
    const QString path = PathOf(QStringLiteral("t.txt"));
    // Far longer than the new text, so old bytes left behind would show: 1000 bytes must become
    // exactly two.
    Put(path, QByteArray(1000, 'x'));
    WriteTextFile(path, QStringLiteral("ab"));
    EXPECT_EQ(Bytes(path), QByteArray("ab"));
}

TEST_F(TextFileTest, ReadingAMissingFileRaisesFileNotFound)
{
    try {
        ReadTextFile(PathOf(QStringLiteral("none.txt")));
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::FileNotFound);
        EXPECT_TRUE(error.Description().contains(QStringLiteral("none.txt")));
    }
}

TEST_F(TextFileTest, ReadingAFolderRaises)
{
    EXPECT_THROW(ReadTextFile(dir.path()), KorvexError);
}

TEST_F(TextFileTest, AWriteIntoAMissingFolderRaisesAndCreatesNothing)
{
    const QString path = PathOf(QStringLiteral("no/such/folder/t.txt"));
    EXPECT_THROW(WriteTextFile(path, QStringLiteral("x")), KorvexError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TextFileTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    const QString path = PathOf(QStringLiteral("t.txt"));
    Put(path, "old contents");
    {
        // The fault is confined to this block, so it has ended before the file is inspected.
        ScopedWriteFault fault(3);
        EXPECT_THROW(WriteTextFile(path, QString(200000, u'x')), KorvexError);
    }
    EXPECT_EQ(Bytes(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.txt"}) << "no staged copy left behind";
}

TEST_F(TextFileTest, PairIsReplacedTogetherOrNotAtAll)
{
    const QString first = PathOf(QStringLiteral("a.txt"));
    const QString second = PathOf(QStringLiteral("a.Journal.txt"));
    Put(first, "old a");
    Put(second, "old b");
    {
        // The first file completes; the second fails part-way.
        ScopedWriteFault fault(10);
        EXPECT_THROW(WriteFilesAtomically({{first, "new first file"}, {second, "new second"}}), KorvexError);
    }
    EXPECT_EQ(Bytes(first), QByteArray("old a"));
    EXPECT_EQ(Bytes(second), QByteArray("old b"));

    // With the fault gone the same pair goes through, which shows that the refused attempt left
    // nothing in the way.
    WriteFilesAtomically({{first, "new a"}, {second, "new b"}});
    EXPECT_EQ(Bytes(first), QByteArray("new a"));
    EXPECT_EQ(Bytes(second), QByteArray("new b"));
}

TEST_F(TextFileTest, ALaterCommitThatFailsPutsTheEarlierFileBack)
{
    const QString first = PathOf(QStringLiteral("a.txt"));
    const QString second = PathOf(QStringLiteral("a.Journal.txt"));
    const QString fresh = PathOf(QStringLiteral("new.txt"));
    Put(first, "old a");
    Put(second, "old b");
    {
        // Both are staged; the first is put in place, the second is refused.
        ScopedCommitFault fault(1);
        EXPECT_THROW(WriteFilesAtomically({{first, "new a"}, {second, "new b"}}), KorvexError);
    }
    // This file had already been replaced when the second was refused, so finding "old a" means
    // that it was put back, not merely left alone.
    EXPECT_EQ(Bytes(first), QByteArray("old a"));
    EXPECT_EQ(Bytes(second), QByteArray("old b"));
    {
        // A first file that did not exist before is taken away again.
        ScopedCommitFault fault(1);
        EXPECT_THROW(WriteFilesAtomically({{fresh, "new"}, {second, "new b"}}), KorvexError);
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(Bytes(second), QByteArray("old b"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.Journal.txt", "a.txt"})) << "no staged copy left behind";

    // A folder in the second file's place cannot even be staged.
    const QString blocked = PathOf(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked")));
    EXPECT_THROW(WriteFilesAtomically({{first, "new a"}, {blocked, "new b"}}), KorvexError);
    // The refusal comes at staging, before the first file is put in place, so its old contents
    // were not touched.
    EXPECT_EQ(Bytes(first), QByteArray("old a"));
}

// A write that ended right after its copy was staged (as a crash would) leaves
// the old file; the next write of the same name removes the copy.
TEST_F(TextFileTest, TheNextWriteRemovesTheCopyOfAnInterruptedOne)
{
    // Neither a KorvexError nor a std::exception, so it stands apart from the errors a write
    // raises itself. It comes out of WriteTextFile as it was thrown.
    struct Ended
    {
    };
    const QString path = PathOf(QStringLiteral("t.txt"));
    Put(path, "old contents");
    {
        // The hook throws the first time it is called, whichever step it is told of.
        ScopedCommitStepHook hook([](const char*) { throw Ended{}; });
        EXPECT_THROW(WriteTextFile(path, QStringLiteral("new")), Ended);
    }
    // The staged copy's name starts with a dot, which makes it a hidden file on Unix; QDir lists
    // it only when Hidden is asked for.
    const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
    EXPECT_EQ(Bytes(path), QByteArray("old contents"));
    // Both names together show that the copy was made but not yet put in place of the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(all), (QStringList{".t.txt.korvex-staged-1", "t.txt"}));
    WriteTextFile(path, QStringLiteral("newer"));
    EXPECT_EQ(Bytes(path), QByteArray("newer"));
    EXPECT_EQ(QDir(dir.path()).entryList(all), QStringList{"t.txt"});
}

// The bound holds to the byte, and a refused file is named with the reason.
TEST_F(TextFileTest, AFileOverTheBoundIsRefusedBeforeItIsRead)
{
    const QString path = PathOf(QStringLiteral("big.txt"));
    Put(path, QByteArray(1024, 'x'));
    // The bound is the largest size accepted: 1024 bytes pass a bound of 1024 and are refused by
    // one of 1023.
    EXPECT_EQ(ReadFileBytes(path, 1024).size(), 1024);
    try {
        ReadFileBytes(path, 1023);
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::FileAccess);
        EXPECT_TRUE(error.Description().startsWith(QStringLiteral("ファイルを読み込めません: 大きすぎます")));
        EXPECT_TRUE(error.Description().contains(QStringLiteral("big.txt")));
    }
}

TEST_F(TextFileTest, AFolderIsNeitherReadNorWrittenAndSaysSo)
{
    // Reading, writing and the check made ahead of a write must all refuse a folder with the same
    // wording.
    for (const auto& action : std::vector<std::function<void()>>{
             [&] { ReadTextFile(dir.path()); },
             [&] { WriteTextFile(dir.path(), QStringLiteral("x")); },
             [&] { CheckWritableTarget(dir.path()); },
         }) {
        try {
            action();
            // Unlike FAIL, this does not return from the test, so the remaining actions are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const KorvexError& error) {
            EXPECT_TRUE(error.Description().contains(QStringLiteral("フォルダーです"))) << error.Description().toStdString();
        }
    }
    // A name with no file behind it yet is a valid target, as the first write of a new file needs.
    EXPECT_NO_THROW(CheckWritableTarget(PathOf(QStringLiteral("new.txt"))));
}

} // namespace
