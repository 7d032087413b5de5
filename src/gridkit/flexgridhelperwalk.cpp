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

} // namespace

// ---- moving on ------------------------------------------------------------------------

void FlexGridHelper::grdTarget_SelNextCell(int row, int col, bool backwards)
{
    const int R = grid_->Rows(), C = grid_->Cols();
    const int FR = grid_->FixedRows(), FC = grid_->FixedCols();
    const int G = movingGroupCount_;
    const bool alongRows = nextDirectionToRight_;
    int r = row < 0 ? grid_->Row() : row;
    int c = col < 0 ? grid_->Col() : col;
    const int startRow = r, startCol = c;
    if (R <= FR || C <= FC)
        return;
    {
        RedrawPause pause(*this, kOwnerSelNextCell);
        // Every cell the walk can reach is reached within R * C steps; a
        // walk that has not stopped by then only repeats locked cells.
        for (int steps = 0;; ++steps) {
            if (steps > R * C) {
                r = startRow;
                c = startCol;
                SetCurrent(r, c);
                break;
            }
            if (alongRows && !backwards) {
                ++c;
                if (G == 0) {
                    if (c >= C)
                        c = FC, ++r;
                } else if (Remainder(c - FC, G) == 0) {
                    c -= G, ++r;
                }
            } else if (alongRows) {
                --c;
                if (G == 0) {
                    if (c < FC)
                        c = C - 1, --r;
                } else if (Remainder(c - FC + 1, G) == 0) {
                    c += G, --r;
                }
            } else if (!backwards) {
                ++r;
                if (G == 0) {
                    if (r >= R)
                        r = FR, ++c;
                } else if (Remainder(r - FR, G) == 0) {
                    r -= G, ++c;
                }
            } else {
                --r;
                if (G == 0) {
                    if (r < FR)
                        r = R - 1, --c;
                } else if (Remainder(r - FR + 1, G) == 0) {
                    r += G, --c;
                }
            }

            if (r >= R) {
                r = FR;
                if (alongRows && G >= 2 && c < C - 1)
                    c += G;
            } else if (r < FR) {
                r = R - 1;
                if (alongRows && G >= 2 && c > FC)
                    c -= G;
            }
            if (c >= C) {
                c = FC;
                if (!alongRows && G >= 2 && r < R - 1)
                    r += G;
            } else if (c < FC) {
                c = C - 1;
                if (!alongRows && G >= 2 && r > FR)
                    r -= G;
            }
            if (r >= R)
                r = FR;
            else if (r < FR)
                r = R - 1;

            SetCurrent(r, c);
            if (!IsLockedCell() || (r == startRow && c == startCol))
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
