// Borders, line flips, circles and the cell matrix, with the offset added
// when drawing.
#include "print/support/recordingpage.h"

#include "util/errors.h"

#include <QImage>

namespace {

using Kind = SurfaceOp::Kind;

// Opens the page in the constructor, so each test body can draw through engine_ at once and read
// the result back from surface_.
class PrintShapes : public RecordingPage
{
protected:
    PrintShapes() { Begin(); }
};

// The line expected for one side code, as start and end points; the four floats mean nothing when
// draws is false.
struct BorderCase {
    int side;
    bool draws;
    float x1, y1, x2, y2;
};

class BorderTest : public PrintShapes, public ::testing::WithParamInterface<BorderCase> {};

// The box starts at (1, 1) and is 2 wide and 1 high, so its corners are (1, 1) and (3, 2). Codes 1
// to 4 give left, top, right and bottom, 5 the falling diagonal and 6 the rising one. A code
// outside 1 to 6 draws nothing and raises no error.
TEST_P(BorderTest, DrawsOneSideOrDiagonalOfTheBox)
{
    const BorderCase& c = GetParam();
    engine_.DrawBorderXYWH(1, 1, 2, 1, c.side);
    if (!c.draws) {
        EXPECT_TRUE(surface_.Ops().empty());
        return;
    }
    ExpectPoints(Only(Kind::Line), c.x1, c.y1, c.x2, c.y2);
}

INSTANTIATE_TEST_SUITE_P(Sides, BorderTest, ::testing::Values(
    BorderCase{1, true, 1, 1, 1, 2}, BorderCase{2, true, 1, 1, 3, 1}, BorderCase{3, true, 3, 1, 3, 2},
    BorderCase{4, true, 1, 2, 3, 2}, BorderCase{5, true, 1, 1, 3, 2}, BorderCase{6, true, 1, 2, 3, 1},
    BorderCase{0, false, 0, 0, 0, 0}, BorderCase{7, false, 0, 0, 0, 0}, BorderCase{-1, false, 0, 0, 0, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so the minus
        // sign of -1 has to be spelled out.
        const int side = info.param.side;
        return side < 0 ? std::string("SideMinus1") : "Side" + std::to_string(side);
    });

struct FlipCase {
    const char* name;
    bool flipX, flipY;
    float x1, y1, x2, y2;
};

class LineRectTest : public PrintShapes, public ::testing::WithParamInterface<FlipCase> {};

// One flip, whichever it is, swaps the x ends and keeps the line running downwards: (5, 1) to (2,
// 4). Two flips cancel out, and the line is the same as with none.
TEST_P(LineRectTest, RunsAlongTheLinesDirection)
{
    const FlipCase& c = GetParam();
    // The engine is given no width here, so the recorded 3 must come from the surface.
    surface_.SetDrawWidth(3);
    engine_.DrawLineRect({2, 1, 5, 4, c.flipX, c.flipY});
    const SurfaceOp& line = Only(Kind::Line);
    ExpectPoints(line, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(line.drawWidth, 3);
}

INSTANTIATE_TEST_SUITE_P(Flips, LineRectTest, ::testing::Values(
    FlipCase{"None", false, false, 2, 1, 5, 4}, FlipCase{"Both", true, true, 2, 1, 5, 4},
    FlipCase{"X", true, false, 5, 1, 2, 4}, FlipCase{"Y", false, true, 5, 1, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintShapes, CircleInscribedLessTheInset)
{
    engine_.DrawCircleRect({1, 1, 1.4f, 1.5f}, 0.05f, 0xFF0000, false);
    const SurfaceOp& circle = Only(Kind::Circle);
    EXPECT_NEAR(circle.x1, 1.2, 1e-4);
    EXPECT_NEAR(circle.y1, 1.25, 1e-4);
    EXPECT_NEAR(circle.radius, 0.15, 1e-4);

    surface_.ClearOps();
    // An inset of 0.25 exceeds the half side of 0.2; the radius would be negative, and nothing is
    // drawn.
    engine_.DrawCircleRect({1, 1, 1.4f, 1.5f}, 0.25f, 0xFF0000, false);
    EXPECT_TRUE(surface_.Ops().empty());
    // A radius of exactly 0 is still drawn. The box starts at the origin because 0.4f halves to
    // exactly 0.2f, while 1.4f - 1 comes out slightly under 0.4 and could turn the radius
    // negative.
    engine_.DrawCircleRect({0, 0, 0.4f, 0.5f}, 0.2f, 0xFF0000, false);
    EXPECT_NEAR(Only(Kind::Circle).radius, 0, 1e-4);
}

// Both ends of the box move by (7, 1), so its size stays 8.4 by 2.1; for the circle the centre
// moves, from (1, 1) to (8, 2).
TEST_F(PrintShapes, OffsetIsAddedToEveryPrimitive)
{
    engine_.SetOffset(7, 1);
    engine_.DrawBoxXYWH(0, 0, 8.4f, 2.1f);
    ExpectPoints(Only(Kind::Box), 7, 1, 15.4f, 3.1f);
    engine_.DrawCircleAt(1, 1, 0.5f);
    EXPECT_NEAR(Only(Kind::Circle).x1, 8, 1e-4);
    EXPECT_NEAR(Only(Kind::Circle).y1, 2, 1e-4);
}

// The matrix of the score block: cells of 0.6 by 0.42.
class PrintMatrix : public PrintShapes
{
protected:
    PrintMatrix() { engine_.SetMatrix(4.8f, 0, 3.0f, 2.1f, 5, 5); }
};

// Columns and rows count from 1. Column 2, row 3 starts one cell right of 4.8 and two cells down:
// x = 4.8 + 0.6 = 5.4, y = 2 * 0.42 = 0.84.
TEST_F(PrintMatrix, CellsBecomeRectangles)
{
    EXPECT_FLOAT_EQ(engine_.MatrixCellWidth(), 0.6f);
    EXPECT_FLOAT_EQ(engine_.MatrixCellHeight(), 0.42f);
    engine_.DrawMatrixBox(2, 3, 1, 1);
    ExpectPoints(Only(Kind::Box), 5.4f, 0.84f, 6.0f, 1.26f);

    surface_.ClearOps();
    // Positions and spans may be fractions of a cell: column 4.6 lies 3.6 cells from the left
    // edge, at x = 6.96, and half a cell adds 0.3.
    engine_.DrawMatrixBox(4.6f, 1, 0.5f, 1);
    ExpectPoints(Only(Kind::Box), 4.8f + 3.6f * 0.6f, 0, 4.8f + 3.6f * 0.6f + 0.3f, 0.42f);
}

// A span of -2.5 cells from column 2 runs from x 5.4 back to 5.4 - 1.5 = 3.9. The ends are not
// swapped: right alignment still ends the text at the far end, 3.9, and left alignment starts it
// at 5.4, each with 0.01 of padding and the offset of 1. The forty characters must stay one piece
// of text.
TEST_F(PrintMatrix, NegativeSpanRunsLeftAndNeverWraps)
{
    engine_.SetOffset(1, 0);
    const QString longText(40, u'x');
    engine_.DrawMatrixText(2, 1, -2.5f, 1, longText, AlignmentCode::MiddleRight);
    const SurfaceOp& text = Only(Kind::Text);
    EXPECT_EQ(text.text, longText);
    EXPECT_NEAR(text.x2, 3.9 - 0.01 + 1, 1e-4);

    surface_.ClearOps();
    engine_.DrawMatrixText(2, 1, -2.5f, 1, QStringLiteral("ab"), AlignmentCode::MiddleLeft);
    EXPECT_NEAR(Only(Kind::Text).x1, 5.4 + 0.01 + 1, 1e-4);
}

TEST_F(PrintMatrix, OffsetMovesTheMatrixWhenDrawing)
{
    engine_.SetOffset(0, 23.9f);
    engine_.SetMatrix(0, -1.5f, 12.4f, 4, 1, 10);
    engine_.DrawMatrixBorder(1, 1, 1, 1, BorderSide::Top);
    EXPECT_NEAR(Only(Kind::Line).y1, 22.4, 1e-4);
    engine_.SetOffset(0, 0);
    surface_.ClearOps();
    engine_.DrawMatrixBorder(1, 1, 1, 1, BorderSide::Top);
    EXPECT_NEAR(Only(Kind::Line).y1, -1.5, 1e-4);
}

// The single cell spans y 2.0 to 2.4, so its middle is 2.2. The double line lies 0.025 to either
// side, and the cross records its falling diagonal before the rising one.
TEST_F(PrintMatrix, CentreLinesAndCross)
{
    engine_.SetMatrix(0, 2.0f, 1, 0.4f, 1, 1);
    surface_.SetDrawWidth(2);
    engine_.DrawMatrixCenterDoubleLine(1, 1, 1, 1, 0x0000FF);
    auto lines = OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoints(lines[0], 0, 2.175f, 1, 2.175f);
    ExpectPoints(lines[1], 0, 2.225f, 1, 2.225f);
    EXPECT_EQ(lines[0].drawWidth, 2);
    EXPECT_EQ(lines[0].color, 0x0000FFu);

    surface_.ClearOps();
    engine_.DrawMatrixCenterLine(1, 1, 1, 1, 0, 2);
    EXPECT_NEAR(Only(Kind::Line).y1, 2.2, 1e-4);

    surface_.ClearOps();
    engine_.DrawMatrixCross(1, 1, 1, 1);
    lines = OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoints(lines[0], 0, 2, 1, 2.4f);
    ExpectPoints(lines[1], 1, 2, 0, 2.4f);
}

// The colour passed in does not decide: black is passed and red recorded, then white is passed on
// a black and white page and black recorded.
TEST_F(PrintMatrix, CircleIsRedInColourAndBlackInBlackAndWhite)
{
    engine_.DrawMatrixCircle(1, 1, 1, 1, 0.05f, 0x000000, true);
    EXPECT_EQ(Only(Kind::Circle).color, 0x0000FFu);
    EXPECT_EQ(Only(Kind::Circle).fillColor, 0x0000FFu);

    surface_.ClearOps();
    Begin(0, 0, 0, 0, true);
    engine_.DrawMatrixCircle(1, 1, 1, 1, 0.05f, 0xFFFFFF, false);
    EXPECT_EQ(Only(Kind::Circle).color, 0u);
}

TEST_F(PrintMatrix, BoxTextAndPicture)
{
    // Sets the colour the frame is expected to take; the last argument of DrawMatrixBoxText
    // colours the text alone.
    engine_.SetForeColor(0);
    engine_.DrawMatrixBoxText(1, 1, 2, 1, QStringLiteral("1"), AlignmentCode::MiddleCenter, 0x0000FF);
    EXPECT_EQ(Only(Kind::Box).color, 0u);
    EXPECT_EQ(Only(Kind::Text).color, 0x0000FFu);
    engine_.DrawMatrixPicture(1, 2, 2, 2, QImage(2, 2, QImage::Format_RGB32));
    ExpectPoints(Only(Kind::Picture), 4.8f, 0.42f, 6.0f, 1.26f);
}

// Cell sizes come from dividing by these counts, so a zero in either one must be refused.
TEST_F(PrintShapes, MatrixOfZeroColumnsOrRowsIsAnError)
{
    EXPECT_THROW(engine_.SetMatrix(0, 0, 1, 1, 0, 1), KorvexError);
    EXPECT_THROW(engine_.SetMatrix(0, 0, 1, 1, 1, 0), KorvexError);
}

// Uses PrintShapes because that fixture never calls SetMatrix. The cells then have no size, and
// any column, row or span collapses to the point (0, 0) instead of raising an error.
TEST_F(PrintShapes, UnplacedMatrixDrawsAtTheOrigin)
{
    engine_.DrawMatrixBox(3, 4, 2, 2);
    ExpectPoints(Only(Kind::Box), 0, 0, 0, 0);
}

} // namespace
