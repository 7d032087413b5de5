#pragma once

#include "model/game.h"
#include "platform/surfacerecording.h"
#include "print/iprintcommander.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

// A report run on a recording surface scaled and margined like the preview
// (21 by 29.8 units, margins 0.5, 0, 0.4, 0), text 0.15 wide a character and
// 0.3 high, near the sheet's own sizes. Logged positions are page centimetres.
class SheetPage
{
public:
    SheetPage();

    void Run(IPrintCommander& report, bool monochrome = false);

    std::vector<SurfaceOp> OpsOf(SurfaceOp::Kind kind) const;
    // Texts whose middle lies in the rectangle (page centimetres).
    std::vector<SurfaceOp> TextsIn(float left, float top, float right, float bottom) const;
    // The joined texts there, in drawing order.
    QString TextIn(float left, float top, float right, float bottom) const;
    // Lines lying wholly within the rectangle.
    std::vector<SurfaceOp> LinesIn(float left, float top, float right, float bottom) const;
    std::vector<SurfaceOp> CirclesIn(float left, float top, float right, float bottom) const;

    RecordingSurface surface;
};

// Cells of a team block in page centimetres: the left matrix's 0.4 by 0.4
// cells from the block's top, the right part's 0.5 by 0.4 cells from x 8.0.
struct BlockCell {
    float left, top, right, bottom;
};
float TeamBlockTop(int team);
BlockCell LeftCell(int team, int column, int row);
BlockCell RightCell(int team, int column, int row);

// The running score's cell of a total for a team's column 1 or 2.
BlockCell RunningCell(int team, int column, int total);
