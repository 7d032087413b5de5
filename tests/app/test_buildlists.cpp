// Every source file is named in a build list: a file that no list names is
// never compiled, and a suite that no list names never runs while CI stays
// green.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QDir Top(QStringLiteral(KORVEX_SOURCE_DIR));

// Whether a build file names the path as a word of its own.
bool Names(const QString& buildFile, const QString& path)
{
    const QRegularExpression word(QStringLiteral("(^|[\\s(])") + QRegularExpression::escape(path) +
                                  QStringLiteral("($|[\\s)])"));
    return word.match(buildFile).hasMatch();
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Whether the build file of the file's own folder, or of a folder above it
// up to its top folder, names it relative to that folder.
bool Listed(const QString& relative)
{
    QString folder = relative.section(QLatin1Char('/'), 0, -2);
    while (!folder.isEmpty()) {
        const QString list = ReadAll(Top.filePath(folder + QStringLiteral("/CMakeLists.txt")));
        if (Names(list, relative.mid(folder.size() + 1)))
            return true;
        if (!folder.contains(QLatin1Char('/')))
            break;
        folder = folder.section(QLatin1Char('/'), 0, -2);
    }
    return false;
}

// The program's sources and headers, and the suites, shared test sources and
// benchmarks. Headers beside a suite are included, not built; the fuzz
// targets are named by their target name.
bool MustBeListed(const QString& relative)
{
    const QString name = relative.section(QLatin1Char('/'), -1);
    if (relative.startsWith(QLatin1String("src/")))
        return name.endsWith(QLatin1String(".cpp")) || name.endsWith(QLatin1String(".h"));
    if (relative.startsWith(QLatin1String("tests/fuzz/")))
        return false;
    return (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("bench/"))) &&
           name.endsWith(QLatin1String(".cpp"));
}

TEST(BuildLists, EverySourceAndSuiteIsNamedInABuildList)
{
    QStringList missing;
    for (const char* root : {"src", "tests", "bench"}) {
        QDirIterator files(Top.filePath(QLatin1String(root)), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = Top.relativeFilePath(files.next());
            if (MustBeListed(relative) && !Listed(relative))
                missing << relative;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "named in no CMakeLists.txt:\n" << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(BuildLists, TheRuleSeesAFileThatNoListNames)
{
    const QString list = QStringLiteral("set(SOURCES\n  a.cpp\n  page/b.cpp\n)\nadd_library(x c.cpp d.h)\n");
    EXPECT_TRUE(Names(list, QStringLiteral("a.cpp")));
    EXPECT_TRUE(Names(list, QStringLiteral("page/b.cpp")));
    EXPECT_TRUE(Names(list, QStringLiteral("c.cpp")));
    EXPECT_TRUE(Names(list, QStringLiteral("d.h")));
    EXPECT_FALSE(Names(list, QStringLiteral("b.cpp")));
    EXPECT_FALSE(Names(list, QStringLiteral("e.cpp")));
    EXPECT_FALSE(Names(list, QStringLiteral(".cpp")));
}

} // namespace
