/*
 * Draws the score sheet onto a recording page and looks up texts, circles, lines and pictures by
 * page position, so an item in the wrong place fails just as a wrong figure does. The fixture's
 * Draw fills the page before it is queried, and a change to the game has to come before Draw. The
 * last tests leave the page out and check the report's alignment, colour, rectangle and
 * running-score helpers with worked values.
 */
#include "model/player.h"
#include "model/team.h"
#include "reports/scoresheetcommander.h"
#include "reports/support/sheetfixture.h"

#include "util/errors.h"

#include <QStringList>

namespace {

// The low byte is red, the reverse of Qt's QRgb order, so 0x0000FF is red here and not blue.
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Black = 0x000000;

// Row p of the score block, page y.
float ScoreRowTop(int p)
{
    // p counts from 1: row 5 starts at 1.0 + 0.42 * 4 = 2.68 and ends at 3.1, where the first
    // brace ends too.
    return 1.0f + 0.42f * float(p - 1);
}

} // namespace

TEST_F(ScoreSheetTest, ScoreBlockShowsEachPeriodBothOvertimesTogetherAndTheTotals)
{
    Draw();
    // Row 5 holds both overtimes, so each list adds up to the final score: 17 + 20 + 20 + 21 + 17
    // = 95, and 94 for team B, whose texts end in a blank.
    const QStringList a{"17", "20", "20", "21", "17"};
    const QStringList b{"16 ", "17 ", "28 ", "17 ", "16 "};
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        const float top = ScoreRowTop(p);
        const auto left = page.TextsIn(9.5f, top, 10.9f, top + 0.42f);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].text, a[p - 1]);
        // Right-aligned 0.01 short of the span's leftmost edge.
        EXPECT_NEAR(left[0].x2, 10.89f, 1e-3);
        const auto right = page.TextsIn(11.2f, top, 11.8f, top + 0.42f);
        ASSERT_EQ(right.size(), 1u);
        EXPECT_EQ(right[0].text, b[p - 1]);
        EXPECT_NEAR(right[0].x2, 11.79f, 1e-3);
        EXPECT_EQ(page.TextIn(10.9f, top, 11.2f, top + 0.42f), QStringLiteral("-"));
    }
    EXPECT_EQ(page.TextIn(7.0f, 2.5f, 9.0f, 3.1f), QStringLiteral("得点95"));
    EXPECT_EQ(page.TextIn(13.5f, 2.5f, 15.4f, 3.1f), QStringLiteral("得点94"));
    EXPECT_EQ(page.TextIn(7.0f, 1.1f, 9.0f, 1.4f), QStringLiteral("チームＡ"));
    EXPECT_EQ(page.TextIn(13.5f, 1.1f, 15.4f, 1.4f), QStringLiteral("チームＢ"));
    // Team B's texts are right-aligned towards the frame's right edge.
    EXPECT_NEAR(page.TextsIn(13.5f, 1.1f, 15.4f, 1.4f).at(0).x2, 15.362f, 1e-3);
    // The braces stand beside the period scores over the block's height.
    const auto braces = page.OpsOf(SurfaceOp::Kind::Picture);
    ASSERT_EQ(braces.size(), 2u);
    EXPECT_NEAR(braces[0].x1, 9.97f, 1e-3);
    EXPECT_NEAR(braces[0].y2, 3.1f, 1e-3);
    EXPECT_NEAR(braces[1].x1, 11.65f, 1e-3);
}

TEST_F(ScoreSheetTest, GameInformationAndOfficialsBoxesInTheirPlaces)
{
    Draw();
    EXPECT_EQ(page.TextIn(1.2f, 1.0f, 7.0f, 1.7f), QStringLiteral("第○○回総合バスケットボール選手権"));
    EXPECT_EQ(page.TextIn(0, 1.7f, 1.2f, 2.4f), QStringLiteral("NoA-4"));
    EXPECT_EQ(page.TextIn(1.2f, 1.7f, 7.0f, 2.4f), QStringLiteral("2004 年 11 月 08 日13:00"));
    EXPECT_EQ(page.TextIn(0, 2.4f, 1.2f, 3.1f), QStringLiteral("場所"));
    // Officials' names are empty in this system: only their captions show.
    EXPECT_EQ(page.TextIn(15.4f, 1.0f, 19.6f, 3.1f),
              QStringLiteral("主審:Aスコアラー:副審:タイムキーパー:スコアラー:24秒オペレーター:"));
    const auto title = page.TextsIn(0, 0.3f, 19.6f, 1.0f);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, QStringLiteral("SCORE SHEET"));
    EXPECT_NEAR(title[0].fontSize, 15.75, 1e-3);
}

TEST_F(ScoreSheetTest, AClearedGameDrawsZerosEverywhereWithoutError)
{
    game().Clear();
    ASSERT_NO_THROW(Draw());
    for (int p = 1; p <= 5; ++p) {
        const float top = ScoreRowTop(p);
        EXPECT_EQ(page.TextIn(9.5f, top, 10.9f, top + 0.42f), QStringLiteral("0"));
        EXPECT_EQ(page.TextIn(11.2f, top, 11.8f, top + 0.42f), QStringLiteral("0 "));
    }
    EXPECT_EQ(page.TextIn(7.0f, 2.5f, 9.0f, 3.1f), QStringLiteral("得点0"));
    // Every period ends on total 0, in the number half of the heading cell,
    // and the finish strikes out all three groups of both teams.
    const BlockCell heading = RunningCell(0, 2, 0);
    EXPECT_EQ(page.CirclesIn(heading.left, heading.top, heading.right, heading.bottom).size(), 6u);
    int strikes = 0;
    // Only thick lines falling to the right from x 12.6 on count; a three-pointer's slash rises to
    // the right, and level or upright rules drop out as well. Three groups for two teams make 6.
    for (const SurfaceOp& line : page.OpsOf(SurfaceOp::Kind::Line))
        if (line.drawWidth == 2 && line.x1 < line.x2 && line.y1 < line.y2 && line.x1 >= 12.6f)
            ++strikes;
    EXPECT_EQ(strikes, 6);
}

TEST_F(ScoreSheetTest, WithoutAGameTheRunFailsBeforeDrawing)
{
    // The report is run directly with no game handed to it, and the error must come before the
    // first text is recorded.
    RScoreSheetCommander report;
    EXPECT_THROW(page.Run(report), KorvexError);
    EXPECT_TRUE(page.OpsOf(SurfaceOp::Kind::Text).empty());
}

// ---------------------------------------------------------------- helpers

struct AlignmentCase {
    int code;
    int mirrored;
};

class MirrorAlignmentTest : public ::testing::TestWithParam<AlignmentCase>
{
};

TEST_P(MirrorAlignmentTest, MirrorsLeftAndRightOnly)
{
    EXPECT_EQ(RScoreSheetCommander::MirrorAlignment(true, GetParam().code), GetParam().mirrored);
    // Without mirroring the code comes back untouched, even 9 and -1, which mirroring turns into
    // 0.
    EXPECT_EQ(RScoreSheetCommander::MirrorAlignment(false, GetParam().code), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Codes, MirrorAlignmentTest,
                         ::testing::Values(AlignmentCase{0, 1}, AlignmentCase{1, 0}, AlignmentCase{2, 2},
                                           AlignmentCase{3, 5}, AlignmentCase{4, 4}, AlignmentCase{5, 3},
                                           AlignmentCase{6, 8}, AlignmentCase{7, 7}, AlignmentCase{8, 6},
                                           AlignmentCase{9, 0}, AlignmentCase{-1, 0}));

TEST(ScoreSheetHelpers, QuarterColourAndMirroredRectangle)
{
    for (int period = -1; period <= 8; ++period)
        EXPECT_EQ(RScoreSheetCommander::QuarterColor(period), period == 1 || period == 3 ? Red : Black) << period;
    // The last four arguments are left, top, width and height: 0.1 + 4.7 = 4.8 and 0.4 + 1.1 =
    // 1.5.
    const PrintRect plain = RScoreSheetCommander::MirroredRect(false, 0.672f, 0.1f, 0.4f, 4.7f, 1.1f);
    EXPECT_FLOAT_EQ(plain.Left, 0.1f);
    EXPECT_FLOAT_EQ(plain.Right, 4.8f);
    EXPECT_FLOAT_EQ(plain.Bottom, 1.5f);
    // Mirroring measures leftwards from 0.672: the right edge is 0.672 - 0.1 = 0.572 and the left
    // edge 0.572 - 4.7 = -4.128. Left stays below Right, and a negative edge is a valid result.
    const PrintRect mirrored = RScoreSheetCommander::MirroredRect(true, 0.672f, 0.1f, 0.4f, 4.7f, 1.1f);
    EXPECT_NEAR(mirrored.Left, -4.128f, 1e-5);
    EXPECT_NEAR(mirrored.Right, 0.572f, 1e-5);
    EXPECT_FALSE(mirrored.FlipX || mirrored.FlipY);
}

TEST(ScoreSheetHelpers, RunningScoreGeometry)
{
    RScoreSheetCommander report;
    report.SetRunningScoreGeometry(0.55f, 0.4f, 0.2f, 60);
    // Three groups of 60 rows hold 180; three groups of four 0.55 columns with two gaps of 0.2 are
    // 6.6 + 0.4 = 7.0 wide.
    EXPECT_EQ(report.RunningScoreCapacity(), 180);
    EXPECT_FLOAT_EQ(report.RunningScoreWidth(), 7.0f);
    EXPECT_FLOAT_EQ(report.RunningScoreHeight(), 24.8f);
    struct Case {
        int total, group, row;
    };
    // Rows count from 1 within a group, so 60 still closes group 1 and 61 opens group 2, while
    // total 0 takes row 0 above the first total.
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{60, 1, 60}, Case{61, 2, 1}, Case{180, 3, 60}}) {
        const auto at = report.RunningScorePosition(c.total);
        EXPECT_EQ(at.group, c.group) << c.total;
        EXPECT_EQ(at.row, c.row) << c.total;
    }
    // Team B's number column of group 2, total 61.
    const PrintRect cell = report.RunningScoreCellRect(1, RScoreSheetCommander::ScoreNumberColumn(1), 61, 0.03f);
    // One group step is 4 * 0.55 + 0.2 = 2.4 and team B's half starts 2 * 0.55 = 1.1 further on,
    // together 3.5. The 0.03 passed in lowers the top edge only.
    EXPECT_NEAR(cell.Left, 3.5f, 1e-5);
    EXPECT_NEAR(cell.Top, 0.03f, 1e-5);
    EXPECT_NEAR(cell.Bottom, 0.4f, 1e-5);
    EXPECT_TRUE(report.IsOverRunningScore(181));
    EXPECT_FALSE(report.IsOverRunningScore(180));
}
