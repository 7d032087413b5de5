#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelperscopes.h"

#include <QCoreApplication>

using kitscopes::RedrawPause;

namespace {

const QString kOwnerSelNextCell = QStringLiteral("FlexGridHelper:grdTarget_SelNextCell");

// Truncating remainder, as the walk's group arithmetic expects.
int Remainder(int value, int divisor)
{
    return value % divisor;
}

// Where the walk stands on one axis, and that axis's data cells.
struct WalkAxis
{
    int at;
    int first; // past the fixed rows or columns
    int last;
};

// The Enter walk: along each row (or down each column) one cell at a time,
// forwards (sign 1) or back (-1). With a group, it takes that many cells of
// a line, then the same cells of the next line, and the next group once the
// lines run out.
struct CellWalk
{
    WalkAxis row, col;
    bool alongRows;
    int sign;
    int group; // 0: whole lines

    WalkAxis& Along() { return alongRows ? col : row; }
    WalkAxis& Across() { return alongRows ? row : col; }

    void Step()
    {
        WalkAxis& along = Along();
        along.at += sign;
        if (LeftTheLine(along)) {
            along.at = group == 0 ? (sign > 0 ? along.first : along.last) : along.at - sign * group;
            Across().at += sign;
        }
        // The row, the column, then the row again: walking down columns, a
        // carry out of the column can push the row out.
        Wrap(row, alongRows);
        Wrap(col, !alongRows);
        Wrap(row, false);
    }

    // Past the line's end, or with a group past the group's.
    bool LeftTheLine(const WalkAxis& along) const
    {
        if (group == 0)
            return sign > 0 ? along.at > along.last : along.at < along.first;
        // Forwards the group boundary lies before the cell reached, back after it.
        const int boundary = sign > 0 ? along.at : along.at + 1;
        return Remainder(boundary - along.first, group) == 0;
    }

    // Past either end an axis starts again at the other. When the lines run
    // out (carries: the axis across them), the walk goes on to the next group.
    void Wrap(WalkAxis& axis, bool carries)
    {
        WalkAxis& along = Along();
        if (axis.at > axis.last) {
            axis.at = axis.first;
            if (carries && group > 0 && along.at < along.last)
                along.at += group;
        } else if (axis.at < axis.first) {
            axis.at = axis.last;
            if (carries && group > 0 && along.at > along.first)
                along.at -= group;
        }
    }
};

} // namespace

// ---- moving on ------------------------------------------------------------------------

void FlexGridHelper::grdTarget_SelNextCell(int row, int col, bool backwards)
{
    const int rows = grid_->Rows(), cols = grid_->Cols();
    const int startRow = row < 0 ? grid_->Row() : row;
    const int startCol = col < 0 ? grid_->Col() : col;
    if (rows <= grid_->FixedRows() || cols <= grid_->FixedCols())
        return;
    CellWalk walk{{startRow, grid_->FixedRows(), rows - 1},
                  {startCol, grid_->FixedCols(), cols - 1},
                  nextDirectionToRight_,
                  backwards ? -1 : 1,
                  movingGroupCount_};
    {
        RedrawPause pause(*this, kOwnerSelNextCell);
        // Every cell the walk can reach is reached within rows * cols steps;
        // a walk that has not stopped by then only repeats locked cells.
        for (int steps = 0;; ++steps) {
            if (steps > rows * cols) {
                SetCurrent(startRow, startCol);
                break;
            }
            walk.Step();
            SetCurrent(walk.row.at, walk.col.at);
            if (!IsLockedCell() || (walk.row.at == startRow && walk.col.at == startCol))
                break;
        }
        EnterCellStep();
        SelChangeStep();
    }
    if (!allowContinuousEditing_)
        return;
    // Let the window catch up once; a handler that runs meanwhile may have
    // opened an edit of its own, which is left alone.
    const QPointer<FlexGridHelper> self(this);
    QCoreApplication::processEvents();
    if (self && grid_ && !editOpen_)
        BeginEdit(0);
}

void FlexGridHelper::MoveFirst()
{
    grdTarget_SelNextCell(grid_->Rows() - 1, grid_->Cols() - 1, false);
}
