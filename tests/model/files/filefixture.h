#pragma once

// Shared by the game-file and journal-file tests: a game on disk in a
// temporary folder, and a snapshot of everything a saved game must keep.

#include "model/files/snapshot.h"
#include "model/game.h"
#include "model/startup.h"
#include "util/cp932.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace filetest {

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline void PutText(const QString& path, const QString& text)
{
    Put(path, EncodeCp932(text));
}

// The lines of a file written with CR LF after every line, the last included.
inline QStringList CrLfLines(const QByteArray& bytes)
{
    const QString text = DecodeCp932(bytes);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << line.toStdString();
    return lines;
}

// A fresh demonstration game as at start-up, and a folder to save it in.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    Game& game = StartMainGame();
    QTemporaryDir dir;
};

} // namespace filetest
