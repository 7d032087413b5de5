/*
 * Tests the helpers that cut a path into directory, file name, base name and extension, and the
 * one that ends it with a slash. One table pairs each helper with an argument and its expected
 * text.
 */
#include "util/paths.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct PathCase
{
    const char* name;
    std::function<QString(const QString&)> routine;
    const char* argument;
    const char* expected;
};

class PathHelpers : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(PathHelpers, GiveTheExpectedPart)
{
    const PathCase& c = GetParam();
    // The helper name and argument go into the failure message because several cases share a name.
    EXPECT_EQ(c.routine(QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected))
        << c.name << "(" << c.argument << ")";
}

// The file name starts after the last slash and its base ends at the last dot within it, so the
// dot in the folder v1.2 does not count. A dot at the end still gives an extension of one dot,
// whereas no dot gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathHelpers,
    ::testing::Values(
        PathCase{"AddTrailingBackslash", AddTrailingBackslash, "/game", "/game/"},
        PathCase{"AddTrailingBackslash", AddTrailingBackslash, "/game/", "/game/"},
        PathCase{"AddTrailingBackslash", AddTrailingBackslash, "", "/"},
        PathCase{"ExtractDirectory", ExtractDirectory, "/dir.v/file", "/dir.v/"},
        PathCase{"ExtractDirectory", ExtractDirectory, "file.txt", ""},
        PathCase{"ExtractFileName", ExtractFileName, "/dir.v/file", "file"},
        PathCase{"ExtractFileName", ExtractFileName, "決勝.txt", "決勝.txt"},
        PathCase{"ExtractFileName", ExtractFileName, "/dir/", ""},
        PathCase{"ExtractBaseName", ExtractBaseName, "/dir.v/file", "file"},
        PathCase{"ExtractBaseName", ExtractBaseName, "/v1.2/game.txt", "game"},
        PathCase{"ExtractBaseName", ExtractBaseName, "a.b.txt", "a.b"},
        PathCase{"ExtractBaseName", ExtractBaseName, "決勝", "決勝"},
        PathCase{"ExtractExtension", ExtractExtension, "a.b.txt", ".txt"},
        PathCase{"ExtractExtension", ExtractExtension, "file.", "."},
        PathCase{"ExtractExtension", ExtractExtension, "file", ""}));

} // namespace
