#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelperscopes.h"

using kitscopes::OwnMoves;
using kitscopes::RedrawPause;

namespace {

const QString kOwnerSort = QStringLiteral("FlexGridHelper:grdTarget_Sort");

} // namespace

// ---- sorting --------------------------------------------------------------------------

// Only a grid that allows sorting sorts: the owner's roster grids stand for
// fixed roster slots. A header click selects the column from the first data
// row down; the press must have been on a fixed row.
bool FlexGridHelper::SortIfHeaderClicked()
{
    if (!allowSorting_)
        return false;
    int fixedHeight = 0;
    for (int r = 0; r < grid_->FixedRows(); ++r)
        fixedHeight += grid_->RowHeight(r);
    const bool onHeader = pointerY_ >= 0.0f && pointerY_ < float(fixedHeight);
    if (!onHeader || grid_->Row() != grid_->FixedRows() || grid_->RowSel() != grid_->Rows() - 1)
        return false;
    grdTarget_Sort();
    return true;
}

void FlexGridHelper::grdTarget_Sort()
{
    RedrawPause pause(*this, kOwnerSort);
    ClearCurrentMark();
    UnboldCurrentRow();
    {
        OwnMoves own(ownMoves_);
        grid_->SetCol(grid_->Col());
    }
    const QString key = QStringLiteral("Ascending:") + QString::number(grid_->Col());
    if (key != lastSortKey_) {
        grid_->SetSort(FlexSort::GenericAscending);
        lastSortKey_ = key;
    } else {
        grid_->SetSort(FlexSort::GenericDescending);
        lastSortKey_.clear();
    }
    ShowCurrentMark();
    BoldCurrentRow();
    RefreshRowNumbers();
    RefreshAlternativeColors();
    if (grid_->Rows() > grid_->FixedRows()) {
        OwnMoves own(ownMoves_);
        grid_->SetRow(grid_->FixedRows());
        grid_->SetRowSel(grid_->Rows() - 1);
    }
}
