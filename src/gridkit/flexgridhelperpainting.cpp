/*
 * Decorates the grid: a mark and bold type on the remembered row, coloured column blocks, striped
 * data rows and row numbers. Block painting holds redraw off through a guard that calls
 * pauseRedraw on entry and exit, and puts the current cell back before the guard ends. Mark and
 * bold go by remembered_.top, so they must be cleared before that row changes and shown again
 * afterwards.
 */
#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelperscopes.h"

#include <algorithm>

using kitscopes::OwnMoves;
using kitscopes::RedrawPause;

namespace {

const QString kOwnerPaintCols = QStringLiteral("FlexGridHelper:PaintCols");
const QString kOwnerPaintRowsAlternating = QStringLiteral("FlexGridHelper:PaintRowsAlternating");

constexpr quint32 kDefaultAlternativeColor1 = 0xC0FFFF;
constexpr quint32 kDefaultAlternativeColor2 = 0xC0FFC0;

} // namespace

// ---- painting -------------------------------------------------------------------------

void FlexGridHelper::pauseRedraw(const QString& ownerName)
{
    // The first name to arrive owns the pause, and only the same name ends it. A call under
    // another name in between does nothing, so painting done inside another method's pause cannot
    // switch drawing on early.
    if (redrawOwner_.isEmpty()) {
        redrawOwner_ = ownerName;
        grid_->SetRedraw(false);
    } else if (redrawOwner_ == ownerName) {
        redrawOwner_.clear();
        grid_->SetRedraw(true);
    }
}

void FlexGridHelper::ShowCurrentMark()
{
    if (showsCurrentMark_)
        grid_->SetTextMatrix(remembered_.top, 0, currentMark_);
}

void FlexGridHelper::ClearCurrentMark()
{
    if (showsCurrentMark_)
        grid_->SetTextMatrix(remembered_.top, 0, QString());
}

void FlexGridHelper::BoldCurrentRow()
{
    SetCurrentRowBold(true);
}

void FlexGridHelper::UnboldCurrentRow()
{
    SetCurrentRowBold(false);
}

void FlexGridHelper::SetCurrentRowBold(bool bold)
{
    if (!boldsCurrent_)
        return;
    {
        OwnMoves own(ownMoves_);
        grid_->SetRow(remembered_.top);
        // Column 0 keeps its font when it holds the mark: with three fixed columns, only columns 1
        // and 2 change.
        for (int c = showsCurrentMark_ ? 1 : 0; c < grid_->FixedCols(); ++c) {
            grid_->SetCol(c);
            grid_->SetCellFontBold(bold);
        }
    }
    RestoreSelection();
}

void FlexGridHelper::PaintCols(int col, int colSel, int color)
{
    RedrawPause pause(*this, kOwnerPaintCols);
    const int row = grid_->Row(), current = grid_->Col();
    if (grid_->Rows() > grid_->FixedRows()) {
        // Repeat makes one colour assignment fill the whole selected block. Single has to come
        // back, or later formatting of one cell would spread over a selection.
        grid_->SetFillStyle(FlexFill::Repeat);
        SelectBlock(grid_->FixedRows(), col, grid_->Rows() - 1, colSel);
        grid_->SetCellBackColor(static_cast<quint32>(color));
        grid_->SetFillStyle(FlexFill::Single);
    }
    SetCurrent(row, current);
}

void FlexGridHelper::PaintRowsAlternating(int col, int colSel, int color1, int color2)
{
    auto pick = [](int given, int stored, int fallback) {
        // -1 means not given at both levels: the argument wins, then the stored value, then the
        // fallback.
        const int value = given != -1 ? given : stored;
        return value != -1 ? value : fallback;
    };
    col = pick(col, altCol_, grid_->FixedCols());
    colSel = pick(colSel, altColSel_, grid_->Cols() - 1);
    color1 = pick(color1, altColor1_, int(kDefaultAlternativeColor1));
    color2 = pick(color2, altColor2_, int(kDefaultAlternativeColor2));

    RedrawPause pause(*this, kOwnerPaintRowsAlternating);
    const int row = grid_->Row(), current = grid_->Col();
    const int FR = grid_->FixedRows(), R = grid_->Rows();
    if (R > FR) {
        grid_->SetFillStyle(FlexFill::Repeat);
        SelectBlock(FR, col, R - 1, colSel);
        grid_->SetCellBackColor(static_cast<quint32>(color1));
        // The whole block already has color1, so only alternate rows are repainted: with one fixed
        // row and six rows in all, rows 2 and 4 get color2.
        for (int r = FR + 1; r < R; r += 2) {
            SelectBlock(r, col, r, colSel);
            grid_->SetCellBackColor(static_cast<quint32>(color2));
        }
        grid_->SetFillStyle(FlexFill::Single);
    }
    SetCurrent(row, current);
}

void FlexGridHelper::SetAlternativeColors(int alternativeColorCol, int alternativeColorColSel,
                                          int alternativeColor1, int alternativeColor2)
{
    altCol_ = alternativeColorCol;
    altColSel_ = alternativeColorColSel;
    altColor1_ = alternativeColor1;
    altColor2_ = alternativeColor2;
}

void FlexGridHelper::WriteRowNumber(int col)
{
    if (col == -1)
        col = rowNumberCol_;
    if (col == -1)
        col = grid_->FixedCols() - 1;
    // Without fixed columns the fallback above is -1 again, which this raises to column 0.
    col = std::max(col, 0);
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r)
        grid_->SetTextMatrix(r, col, QString::number(r - grid_->FixedRows()));
}
