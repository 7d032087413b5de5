#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelperscopes.h"

using kitscopes::OwnMoves;

// ---- cells ------------------------------------------------------------------------

bool FlexGridHelper::IsLockedCell() const
{
    const quint32 back = grid_->CellBackColor();
    return back != 0 && back != grid_->BackColor();
}

bool FlexGridHelper::IsCyclingCol() const
{
    CheckColIndex(grid_->Col());
    return colStatuses_[grid_->Col()].has_value();
}

void FlexGridHelper::CycleCellValue()
{
    const QStringList& values = *colStatuses_.at(grid_->Col());
    if (values.isEmpty())
        return;
    const QString text = grid_->Text();
    QString next = values.first();
    for (int i = 0; i + 1 < values.size(); ++i) {
        if (values[i] == text) {
            next = values[i + 1];
            break;
        }
    }
    grid_->SetText(next);
    RaiseChange();
}

// A listener that moves the grid's cell while it handles Change moves it as
// the program, not as the user: the remembered selection stays.
void FlexGridHelper::RaiseChange()
{
    OwnMoves own(ownMoves_);
    emit Change();
}

void FlexGridHelper::SelectBlock(int top, int left, int bottom, int right)
{
    OwnMoves own(ownMoves_);
    grid_->SetRow(top);
    grid_->SetCol(left);
    grid_->SetRowSel(bottom);
    grid_->SetColSel(right);
}

void FlexGridHelper::SetCurrent(int row, int col)
{
    OwnMoves own(ownMoves_);
    grid_->SetRow(row);
    grid_->SetCol(col);
}

void FlexGridHelper::RestoreSelection()
{
    SelectBlock(remembered_.top, remembered_.left, remembered_.bottom, remembered_.right);
}

void FlexGridHelper::ClearSelectedCells()
{
    const Block block = remembered_;
    for (int r = block.top; r <= block.bottom; ++r) {
        for (int c = block.left; c <= block.right; ++c) {
            SetCurrent(r, c);
            if (!IsLockedCell() && !grid_->Text().isEmpty()) {
                grid_->SetText(QString());
                RaiseChange();
            }
        }
    }
    RestoreSelection();
}

bool FlexGridHelper::IsEmptyRow(int row) const
{
    for (int c = grid_->FixedCols(); c < grid_->Cols(); ++c)
        if (!grid_->TextMatrix(row, c).isEmpty())
            return false;
    return true;
}

bool FlexGridHelper::IsEmptyCol(int col) const
{
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r)
        if (!grid_->TextMatrix(r, col).isEmpty())
            return false;
    return true;
}
