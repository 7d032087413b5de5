// One colour code paints the same in a grid, a label and a report.
#include "console/shared/consolelayout.h"
#include "platform/flexgrid.h"
#include "platform/surfacepainter.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class ColourCodeTest : public ::testing::TestWithParam<quint32>
{
};

// Sends one code down three routes, a grid cell's back colour, SurfaceColor and a label's text
// colour, and compares each with ColourFromCode under the application's palette.
TEST_P(ColourCodeTest, GridLabelAndReportResolveAlike)
{
    const quint32 code = GetParam();
    const QPalette palette = QApplication::palette();
    QLabel label;
    SetTextColour(&label, code);
    FlexGrid grid;
    // Two rows and two columns make cell (1, 1) exist. SetRow and SetCol then make it the current
    // cell, the one SetCellBackColor paints.
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetCellBackColor(code);
    const QColor expected = ColourFromCode(code, palette);
    EXPECT_EQ(grid.PaintedBackColor(1, 1), expected);
    EXPECT_EQ(SurfaceColor(code), expected);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, ColourCodeTest,
                         ::testing::Values(ColourCode::Red, 0x123456u, ColourCode::WindowBackground,
                                           ColourCode::AppWorkspace, ColourCode::ButtonShadow,
                                           ColourCode::ButtonHighlight, ColourCode::HighlightText,
                                           // Unknown system colours.
                                           0x80000001u, 0x80000063u));

TEST(ColourCode, SystemColoursFollowThePaletteAndRgbHasRedInTheLowByte)
{
    QPalette palette;
    // Button and Window get different colours, so a code that reads the wrong palette role fails.
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Window, QColor(4, 5, 6));
    EXPECT_EQ(ColourFromCode(ColourCode::ButtonFace, palette), QColor(1, 2, 3));
    EXPECT_EQ(ColourFromCode(0x80000063u, palette), QColor(4, 5, 6)) << "unknown ones read as the window";
    // Red is the low byte: 0x563412 gives red 0x12, green 0x34 and blue 0x56.
    EXPECT_EQ(ColourFromCode(0x563412u, palette), QColor(0x12, 0x34, 0x56));
}

TEST(Twips, LayoutAndGridConvertAlike)
{
    // At 15 twips to a pixel the edges round to the nearest: 7 twips give 0 pixels, while 8 and 15
    // give 1.
    EXPECT_EQ(Twips(0, 7, 8, 15), QRect(0, 0, 1, 1));
    EXPECT_EQ(PixelsFromTwips(10575), 705);
    EXPECT_EQ(TwipsFromPixels(705), 10575);
}

} // namespace
