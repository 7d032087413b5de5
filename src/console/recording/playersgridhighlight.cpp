/*
 * Moves the grid's current cell with the pointer and repaints the highlight when a cell is
 * entered. The last highlighted position is remembered so that the old cell and headers can be
 * reset before the new ones are coloured. Cell backgrounds double as state: one equal to the fixed
 * colour is left alone.
 */
#include "console/recording/playersgridhighlight.h"

#include "platform/flexgrid.h"
#include "util/gridhit.h"
#include "util/ui/guardedconnect.h"

namespace {

// Restores a flag however the scope is left.
class FlagScope
{
public:
    explicit FlagScope(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    // Clears to false, not to an earlier value, so the scope must be entered with the flag down.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

PlayersGridRedrawTrans::~PlayersGridRedrawTrans()
{
    // An object whose StopRedraw was never called has no grid and does nothing here.
    if (target_)
        target_->SetRedraw(true);
}

void PlayersGridRedrawTrans::StopRedraw(FlexGrid* target)
{
    target_ = target;
    target_->SetRedraw(false);
}

std::unique_ptr<PlayersGridRedrawTrans> BeginRedrawTrans(FlexGrid* grid)
{
    // A nested routine gets null and so can't resume drawing before the outer one ends.
    if (!grid->Redraw())
        return nullptr;
    auto trans = std::make_unique<PlayersGridRedrawTrans>();
    trans->StopRedraw(grid);
    return trans;
}

GridCellHighlight::GridCellHighlight(FlexGrid* grid)
    : grid_(grid)
{
}

void GridCellHighlight::Follow(QObject* context)
{
    ConnectGuarded(grid_, &FlexGrid::MouseMove, context, [this](int, int, float x, float y) { TrackPointer(x, y); });
    ConnectGuarded(grid_, &FlexGrid::EnterCell, context, [this] { HighlightCurrentCell(); });
}

bool GridCellHighlight::CellIsFixed(int row, int col) const
{
    return grid_->CellBackColorAt(row, col) == grid_->BackColorFixed();
}

bool GridCellHighlight::IsHeader(int row, int col) const
{
    return row < grid_->FixedRows() || col < grid_->FixedCols();
}

void GridCellHighlight::PaintCell(int row, int col, quint32 backColor)
{
    grid_->SetFillStyle(FlexFill::Single);
    grid_->SetRow(row);
    grid_->SetCol(col);
    grid_->SetCellBackColor(backColor);
}

void GridCellHighlight::TrackPointer(float x, float y)
{
    // Cleared first so that leaving early over a header or beyond the last cell reports no cell.
    pointerOverCell_ = false;
    const int r = GetRowAtY(*grid_, y);
    const int c = GetColAtX(*grid_, x);
    if (r == 0 || r == grid_->Rows() || c == 0 || c == grid_->Cols())
        return;
    pointerOverCell_ = true;
    grid_->SetRow(r);
    grid_->SetCol(c);
}

void GridCellHighlight::HighlightCurrentCell()
{
    // Painting moves the current cell, which raises EnterCell again.
    if (highlightRunning_)
        return;
    const auto trans = BeginRedrawTrans(grid_);
    const FlagScope running(highlightRunning_);
    const int r = grid_->Row();
    const int c = grid_->Col();
    const int lr = lastRow_;
    const int lc = lastCol_;
    const quint32 fixed = grid_->BackColorFixed();
    const quint32 sel = grid_->BackColorSel();
    // Going from (2, 3) to (4, 3) changes row headers 2 and 4 and leaves column header 3 as it is.
    if (r != lr) {
        PaintCell(lr, 0, fixed);
        PaintCell(r, 0, r == plainRow_ ? fixed : sel);
    }
    if (c != lc) {
        PaintCell(0, lc, fixed);
        PaintCell(0, c, sel);
    }
    // Headers are the business of the two steps above: the painting routines
    // move the current cell through them, and a header left in the normal
    // background would read as a cell.
    if (!IsHeader(lr, lc) && !CellIsFixed(lr, lc))
        PaintCell(lr, lc, grid_->BackColor());
    // Must follow the reset above: when the current cell is unchanged, both steps paint the same
    // cell and this colour has to win.
    if (!IsHeader(r, c) && !CellIsFixed(r, c))
        PaintCell(r, c, sel);
    lastRow_ = r;
    lastCol_ = c;
    // PaintCell moved the current cell. The flag is still up, so moving back starts no nested
    // pass.
    grid_->SetRow(r);
    grid_->SetCol(c);
}
