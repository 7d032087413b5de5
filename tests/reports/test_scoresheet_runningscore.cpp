#include "model/player.h"
#include "model/team.h"
#include "reports/support/sheetfixture.h"

#include <cmath>

namespace {

constexpr quint32 Red = 0x0000FF;
constexpr quint32 Black = 0x000000;

bool IsDiagonal(const SurfaceOp& line)
{
    return line.x1 != line.x2 && line.y1 != line.y2;
}

} // namespace

struct PeriodEnds {
    int team;
    int totals[6];
};

class RunningScorePeriodEnds : public ScoreSheetTest, public ::testing::WithParamInterface<PeriodEnds>
{
};

// Each period's end: the total's number circled and both columns underlined
// in the period's colour; nothing after the last total but the finish.
TEST_P(RunningScorePeriodEnds, CircledAndUnderlinedInThePeriodsColour)
{
    Draw();
    const int t = GetParam().team;
    const int numberColumn = RScoreSheetCommander::ScoreNumberColumn(t);
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        const int total = GetParam().totals[p - 1];
        const BlockCell cell = RunningCell(t, numberColumn, total);
        bool circled = false;
        for (const SurfaceOp& circle : page.CirclesIn(cell.left, cell.top, cell.right, cell.bottom))
            if (std::abs(circle.radius - 0.2f) < 1e-3f && circle.color == (p == 1 || p == 3 ? Red : Black))
                circled = true;
        EXPECT_TRUE(circled) << total;
        int thick = 0;
        for (const SurfaceOp& line : page.LinesIn(cell.left - 0.6f, cell.bottom - 0.01f, cell.right + 0.6f,
                                                  cell.bottom + 0.01f))
            if (line.drawWidth == 2)
                ++thick;
        EXPECT_GE(thick, 2);
    }

    const int last = GetParam().totals[5];
    const int markColumn = RScoreSheetCommander::PlayerNumberColumn(t);
    for (int n = last + 1; n <= 180; ++n) {
        const BlockCell mark = RunningCell(t, markColumn, n);
        ASSERT_TRUE(page.TextsIn(mark.left, mark.top, mark.right, mark.bottom).empty()) << n;
        ASSERT_TRUE(page.CirclesIn(mark.left, mark.top, mark.right, mark.bottom).empty()) << n;
    }
    // Finish: the rest of the last total's group struck out from the next
    // row, then every later group whole.
    const int group = (last - 1) / 60 + 1;
    const BlockCell next = RunningCell(t, 1, last + 1);
    const BlockCell groupEnd = RunningCell(t, 2, group * 60);
    std::vector<SurfaceOp> strikes;
    for (const SurfaceOp& line : page.OpsOf(SurfaceOp::Kind::Line)) {
        const float within = line.x1 - 12.6f - 2.4f * std::floor((line.x1 - 12.6f + 0.01f) / 2.4f);
        if (IsDiagonal(line) && line.drawWidth == 2 && line.x1 < line.x2 && line.x1 >= 12.6f
            && std::abs(within - 1.1f * float(t)) < 1e-3f)
            strikes.push_back(line);
    }
    ASSERT_EQ(strikes.size(), size_t(4 - group));
    EXPECT_NEAR(strikes[0].x1, next.left, 1e-3);
    EXPECT_NEAR(strikes[0].y1, next.top + 0.03f, 1e-3);
    EXPECT_NEAR(strikes[0].x2, groupEnd.right, 1e-3);
    EXPECT_NEAR(strikes[0].y2, groupEnd.bottom, 1e-3);
    EXPECT_EQ(strikes[0].color, Black);
    EXPECT_NEAR(strikes.back().y1, 4.05f, 1e-3);
    EXPECT_NEAR(strikes.back().y2, 28.05f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(DemonstrationGame, RunningScorePeriodEnds,
                         ::testing::Values(PeriodEnds{0, {17, 37, 57, 78, 86, 95}},
                                           PeriodEnds{1, {16, 33, 61, 78, 86, 94}}),
                         [](const auto& info) { return info.param.team == 0 ? "TeamA" : "TeamB"; });

TEST_F(ScoreSheetTest, ShotsMarkTheirTotalOnlyWithTheirKindsSign)
{
    Draw();
    // Team A, period 1: #12's three-pointer takes 12 to 15.
    const BlockCell mark15 = RunningCell(0, 1, 15);
    const auto numbers = page.TextsIn(mark15.left, mark15.top, mark15.right, mark15.bottom);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, QStringLiteral("12"));
    EXPECT_EQ(numbers[0].color, Red);
    const auto circled = page.CirclesIn(mark15.left, mark15.top, mark15.right, mark15.bottom);
    ASSERT_EQ(circled.size(), 1u);
    EXPECT_NEAR(circled[0].radius, 0.2f, 1e-3);
    const BlockCell number15 = RunningCell(0, 2, 15);
    const auto slashes = page.LinesIn(number15.left, number15.top, number15.right, number15.bottom);
    ASSERT_EQ(slashes.size(), 1u);
    // From the lower left to the upper right corner.
    EXPECT_NEAR(slashes[0].y1, number15.bottom, 1e-3);
    EXPECT_NEAR(slashes[0].y2, number15.top, 1e-3);
    for (int skipped : {13, 14}) {
        const BlockCell cell = RunningCell(0, 1, skipped);
        EXPECT_TRUE(page.TextsIn(cell.left, cell.top, cell.right, cell.bottom).empty()) << skipped;
    }
    // Team B's first entry, a free throw by #6: a filled dot on 1, in B's
    // number column (its column 1), the number in its mark column.
    const BlockCell number1 = RunningCell(1, 1, 1);
    const auto dots = page.CirclesIn(number1.left, number1.top, number1.right, number1.bottom);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].radius, 0.15f, 1e-3);
    EXPECT_EQ(dots[0].fillStyle, 0);
    EXPECT_EQ(dots[0].fillColor, Red);
    const BlockCell mark1 = RunningCell(1, 2, 1);
    EXPECT_EQ(page.TextIn(mark1.left, mark1.top, mark1.right, mark1.bottom), QStringLiteral("6"));
}

TEST_F(ScoreSheetTest, GridNumbersBothTeamsToOneHundredEighty)
{
    Draw();
    for (int t = 0; t < 2; ++t) {
        const int column = RScoreSheetCommander::ScoreNumberColumn(t);
        for (int n : {1, 60, 61, 120, 121, 180}) {
            const BlockCell cell = RunningCell(t, column, n);
            EXPECT_EQ(page.TextIn(cell.left, cell.top, cell.right, cell.bottom), QString::number(n)) << t << n;
        }
    }
    // Three bands under team B's number columns, page y 4.05 to 28.05.
    int bands = 0;
    for (const SurfaceOp& box : page.OpsOf(SurfaceOp::Kind::FilledBox))
        if (box.color == 0xF8E4D8 && std::abs(box.y1 - 4.05f) < 1e-3f && std::abs(box.y2 - 28.05f) < 1e-3f)
            ++bands;
    EXPECT_EQ(bands, 3);
}

// A team that reaches exactly 180 keeps its last mark in row 60 of group 3;
// the shot that passes it and everything after it are not drawn.
TEST_F(ScoreSheetTest, ReachingOneHundredEightyEndsTheTeamsRunningScore)
{
    game().Clear();
    Team& a = game().Team(0);
    Player& shooter = a.Player(1);
    shooter.SetUniformNumber(4);
    shooter.SetName(QStringLiteral("甲"));
    game().SetQuarter(1);
    for (int i = 0; i < 90; ++i)
        shooter.TwoPointShot();
    shooter.FreeThrow();
    game().SetQuarter(2);
    shooter.TwoPointShot();
    Draw();

    const BlockCell last = RunningCell(0, 1, 180);
    EXPECT_EQ(page.TextIn(last.left, last.top, last.right, last.bottom), QStringLiteral("4"));
    // No period ends and no finish for team A: its columns hold no thick line.
    for (const SurfaceOp& line : page.OpsOf(SurfaceOp::Kind::Line)) {
        const float x = std::min(line.x1, line.x2);
        const float group = std::floor((x - 12.6f) / 2.4f);
        const float within = x - 12.6f - 2.4f * group;
        if (x >= 12.6f && line.y1 >= 4.0f && within < 1.09f) {
            ASSERT_NE(line.drawWidth, 2) << line.x1 << " " << line.y1;
        }
    }
}
