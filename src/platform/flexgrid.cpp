/*
 * Holds the grid's current cell and selected block, its colours and line styles and its scroll bar
 * policy, and requests a repaint when the look may have changed. The row and column setters check
 * their argument and pass a complete Selection to MoveTo, which compares, stores and emits the
 * signals. Repaint requests go through Repaint, which obeys the redraw switch.
 */
#include "platform/flexgrid.h"

#include <algorithm>

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Widths, alignments and the cells of each row are all sized by cols_, so one column index
    // fits all of them.
    colWidths_.assign(cols_, PixelsFromTwips(960));
    colAlignments_.assign(cols_, FlexAlign::General);
    rows_.resize(2);
    for (RowData& row : rows_)
        row.cells.resize(cols_);
    UpdateScrollBars();
}

FlexGrid::~FlexGrid() = default;

// ---- current cell and block -----------------------------------------------

int FlexGrid::Row() const { return sel_.row; }
int FlexGrid::Col() const { return sel_.col; }
int FlexGrid::RowSel() const { return sel_.rowSel; }
int FlexGrid::ColSel() const { return sel_.colSel; }

void FlexGrid::SetRow(int row)
{
    CheckRow(row);
    // Both ends of the block move to the new row while its columns stay. With row 2, col 1, rowSel
    // 5 and colSel 3, SetRow(4) leaves row 4 selected from column 1 to 3.
    MoveTo({row, sel_.col, row, sel_.colSel});
}

void FlexGrid::SetCol(int col)
{
    CheckCol(col);
    MoveTo({sel_.row, col, sel_.rowSel, col});
}

void FlexGrid::SetRowSel(int row)
{
    CheckRow(row);
    // Moves only the far end of the block. The current cell stays, so MoveTo emits SelChange
    // without LeaveCell or EnterCell.
    MoveTo({sel_.row, sel_.col, row, sel_.colSel});
}

void FlexGrid::SetColSel(int col)
{
    CheckCol(col);
    MoveTo({sel_.row, sel_.col, sel_.rowSel, col});
}

void FlexGrid::MoveTo(const Selection& next)
{
    // Setting the same selection again is silent: no signal and no repaint.
    if (next == sel_)
        return;
    const bool cellChanged = next.row != sel_.row || next.col != sel_.col;
    // Emitted before sel_ changes, so a handler still reads the cell being left through Row and
    // Col. EnterCell comes after the change and finds the new one.
    if (cellChanged)
        emit LeaveCell();
    sel_ = next;
    Repaint();
    if (cellChanged)
        emit EnterCell();
    emit SelChange();
}

void FlexGrid::ClampSelection()
{
    // With no rows the last row would be -1; max keeps the selection at 0. With 5 rows, a current
    // row of 7 moves to 4, and MoveTo reports it like any other move.
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, cols_ - 1);
    MoveTo({std::min(sel_.row, lastRow), std::min(sel_.col, lastCol),
            std::min(sel_.rowSel, lastRow), std::min(sel_.colSel, lastCol)});
}

bool FlexGrid::InBlock(int row, int col) const
{
    // The block may run in either direction: row 5 with rowSel 2 covers rows 2 to 5, both
    // included.
    return row >= std::min(sel_.row, sel_.rowSel) && row <= std::max(sel_.row, sel_.rowSel)
        && col >= std::min(sel_.col, sel_.colSel) && col <= std::max(sel_.col, sel_.colSel);
}

// ---- grid colours and styles --------------------------------------------------

#define KORVEX_FLEXGRID_PROPERTY(Type, Name, member) \
    Type FlexGrid::Name() const { return member; }   \
    void FlexGrid::Set##Name(Type value)             \
    {                                                \
        member = value;                              \
        Repaint();                                   \
    }

// Each use defines a getter and a setter, here BackColor and SetBackColor. The setter does not
// compare values, so setting the same one also requests a repaint.
KORVEX_FLEXGRID_PROPERTY(quint32, BackColor, backColor_)
KORVEX_FLEXGRID_PROPERTY(quint32, BackColorFixed, backColorFixed_)
KORVEX_FLEXGRID_PROPERTY(quint32, BackColorSel, backColorSel_)
KORVEX_FLEXGRID_PROPERTY(quint32, BackColorBkg, backColorBkg_)
KORVEX_FLEXGRID_PROPERTY(quint32, ForeColor, foreColor_)
KORVEX_FLEXGRID_PROPERTY(quint32, ForeColorFixed, foreColorFixed_)
KORVEX_FLEXGRID_PROPERTY(quint32, ForeColorSel, foreColorSel_)
KORVEX_FLEXGRID_PROPERTY(quint32, GridColor, gridColor_)
KORVEX_FLEXGRID_PROPERTY(quint32, GridColorFixed, gridColorFixed_)
KORVEX_FLEXGRID_PROPERTY(int, GridLines, gridLines_)
KORVEX_FLEXGRID_PROPERTY(int, GridLinesFixed, gridLinesFixed_)
KORVEX_FLEXGRID_PROPERTY(int, HighLight, highLight_)

#undef KORVEX_FLEXGRID_PROPERTY

int FlexGrid::ScrollBars() const { return scrollBars_; }

void FlexGrid::SetScrollBars(int bars)
{
    scrollBars_ = bars;
    // bars is a set of bits. A set bit lets its bar appear when needed; it does not force it to
    // show.
    setHorizontalScrollBarPolicy((bars & FlexScrollBars::Horizontal) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((bars & FlexScrollBars::Vertical) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool FlexGrid::Redraw() const { return redraw_; }

void FlexGrid::SetRedraw(bool redraw)
{
    // Stored first, so that switching on repaints what changed meanwhile, while switching off
    // requests nothing.
    redraw_ = redraw;
    Repaint();
}

void FlexGrid::Repaint()
{
    // A request made while redraw is off is dropped, not kept for later. Qt merges several updates
    // into one paint.
    if (redraw_)
        viewport()->update();
}

void FlexGrid::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}
