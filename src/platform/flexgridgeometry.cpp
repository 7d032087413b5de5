/*
 * Works out where cells lie and keeps the scroll position in step with the scroll bars. Along each
 * axis the fixed band starts at pixel 0 and the scrolled band follows it, beginning at topRow_ or
 * leftCol_; positions, hit tests and scroll limits share that layout. The bars count rows and
 * columns past the fixed ones. UpdateScrollBars pushes the position to the bars after a size
 * change, and scrollContentsBy takes it back when a bar moves. Sizes are pixels inside and twips
 * in the public calls.
 */
#include "platform/flexgrid.h"

#include "util/ui/errorbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

// ---- scrolling and sizes ----------------------------------------------------

int FlexGrid::TopRow() const { return topRow_; }

void FlexGrid::SetTopRow(int row)
{
    CheckRow(row);
    // topRow_ is not set here: the bar's change reaches scrollContentsBy, which sets it and
    // repaints. With 2 fixed rows, row 5 becomes bar value 3. The bar limits the value to its
    // range, so topRow_ can end up lower than asked near the end of the table.
    verticalScrollBar()->setValue(std::max(0, row - fixedRows_));
}

int FlexGrid::LeftCol() const { return leftCol_; }

void FlexGrid::SetLeftCol(int col)
{
    CheckCol(col);
    horizontalScrollBar()->setValue(std::max(0, col - fixedCols_));
}

int FlexGrid::ColPixels(int col) const { return colWidths_[col]; }

int FlexGrid::DefaultRowHeight() const
{
    // Measured afresh at each call, so rows without a height of their own follow the font.
    return QFontMetrics(font()).height() + 4;
}

int FlexGrid::RowPixels(int row) const
{
    const int own = rows_[row].height;
    // An own height of 0 hides the row unless the minimum is above 0.
    return std::max(own >= 0 ? own : DefaultRowHeight(), rowHeightMin_);
}

// Widths are kept in whole pixels, so a width reads back rounded to a pixel
// and the hit tests agree with what is drawn.
int FlexGrid::ColWidth(int col) const
{
    CheckCol(col);
    return TwipsFromPixels(ColPixels(col));
}

void FlexGrid::SetColWidth(int col, int twips)
{
    // A negative width becomes 0, which hides the column.
    const int pixels = std::max(0, PixelsFromTwips(twips));
    if (col == -1)
        std::fill(colWidths_.begin(), colWidths_.end(), pixels);
    else {
        CheckCol(col);
        colWidths_[col] = pixels;
    }
    UpdateScrollBars();
    Repaint();
}

int FlexGrid::RowHeight(int row) const
{
    CheckRow(row);
    return TwipsFromPixels(RowPixels(row));
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    // A negative height becomes 0 and does not return the row to the font's height.
    const int pixels = std::max(0, PixelsFromTwips(twips));
    if (row == -1)
        for (RowData& data : rows_)
            data.height = pixels;
    else {
        CheckRow(row);
        rows_[row].height = pixels;
    }
    UpdateScrollBars();
    Repaint();
}

int FlexGrid::RowHeightMin() const { return TwipsFromPixels(rowHeightMin_); }

void FlexGrid::SetRowHeightMin(int twips)
{
    // Rounded up: a minimum must not come out lower than asked.
    rowHeightMin_ = std::max(0, static_cast<int>(std::ceil(twips / double(TwipsPerPixel))));
    UpdateScrollBars();
    Repaint();
}

namespace {

// Offset of index within a fixed band followed by a scrolled band; -1 when
// scrolled out of view.
template <class Size>
int BandPos(int index, int fixedCount, int firstScrolled, Size size)
{
    // With 1 fixed entry, first scrolled 3 and sizes of 10, index 0 gives 0, indices 1 and 2 give
    // -1, index 3 gives 10 and index 4 gives 20.
    if (index >= fixedCount && index < firstScrolled)
        return -1;
    int pos = 0;
    for (int i = 0; i < fixedCount && i < index; ++i)
        pos += size(i);
    for (int i = firstScrolled; i < index; ++i)
        pos += size(i);
    return pos;
}

// The inverse of BandPos: in the same layout pixel 9 gives 0, pixel 10 gives 3 and pixel 20 gives
// 4. An entry of size 0 is never hit, and a pixel before the start or past the last entry gives
// -1.
template <class Size>
int BandAt(int pixel, int fixedCount, int firstScrolled, int count, Size size)
{
    if (pixel < 0)
        return -1;
    int sum = 0;
    for (int i = 0; i < fixedCount; ++i) {
        sum += size(i);
        if (pixel < sum)
            return i;
    }
    for (int i = firstScrolled; i < count; ++i) {
        sum += size(i);
        if (pixel < sum)
            return i;
    }
    return -1;
}

// The highest first scrolled index that still fills the view to the end.
template <class Size>
int LastFirst(int fixedCount, int count, int available, Size size)
{
    // With 1 fixed row, 10 rows of 20 pixels and 110 available, room is 90. Rows 9 to 6 use 80,
    // row 5 would make it 100, so the loop stops at 5 and the result is 6.
    int room = available;
    for (int i = 0; i < fixedCount; ++i)
        room -= size(i);
    int first = count - 1;
    int used = 0;
    while (first >= fixedCount) {
        used += size(first);
        if (used > room)
            break;
        --first;
    }
    // The clamp covers a last entry too big for the room, which would otherwise give count, and a
    // table without scrolled entries, which gives fixedCount.
    return std::clamp(first + 1, fixedCount, std::max(fixedCount, count - 1));
}

} // namespace

int FlexGrid::ColPos(int col) const
{
    CheckCol(col);
    // The -1 for a scrolled-out column passes through the conversion too, so do not compare the
    // result with -1.
    return TwipsFromPixels(BandPos(col, fixedCols_, leftCol_, [this](int c) { return ColPixels(c); }));
}

int FlexGrid::RowPos(int row) const
{
    CheckRow(row);
    return TwipsFromPixels(BandPos(row, fixedRows_, topRow_, [this](int r) { return RowPixels(r); }));
}

int FlexGrid::ColAtPixel(int x) const
{
    return BandAt(x, fixedCols_, leftCol_, cols_, [this](int c) { return ColPixels(c); });
}

int FlexGrid::RowAtPixel(int y) const
{
    return BandAt(y, fixedRows_, topRow_, Rows(), [this](int r) { return RowPixels(r); });
}

QRect FlexGrid::CellRect(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    const int x = BandPos(col, fixedCols_, leftCol_, [this](int c) { return ColPixels(c); });
    const int y = BandPos(row, fixedRows_, topRow_, [this](int r) { return RowPixels(r); });
    // Only cells scrolled out before the first shown one give an empty rectangle; a cell beyond
    // the right or bottom edge still gets its position.
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, ColPixels(col), RowPixels(row));
}

QPoint FlexGrid::CellCenter(int row, int col) const
{
    return CellRect(row, col).center();
}

void FlexGrid::UpdateScrollBars()
{
    // Changing a range or value can call scrollContentsBy at once, which would overwrite topRow_
    // and leftCol_ from bars that are only half updated.
    syncingScroll_ = true;
    const QSize view = viewport()->size();
    const int lastTop = LastFirst(fixedRows_, Rows(), view.height(), [this](int r) { return RowPixels(r); });
    const int lastLeft = LastFirst(fixedCols_, cols_, view.width(), [this](int c) { return ColPixels(c); });
    verticalScrollBar()->setRange(0, std::max(0, lastTop - fixedRows_));
    verticalScrollBar()->setPageStep(5);
    horizontalScrollBar()->setRange(0, std::max(0, lastLeft - fixedCols_));
    horizontalScrollBar()->setPageStep(2);
    // The ranges must be set before the values, since a bar limits its value to its range. Reading
    // back then pulls the position in: with 1 fixed row and a range of 0 to 5, topRow_ 8 asks for
    // 7, gets 5 and becomes 6.
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    syncingScroll_ = false;
}

void FlexGrid::scrollContentsBy(int, int)
{
    // The deltas are ignored because they count rows and columns, not pixels; the bars' values
    // give the position directly.
    if (syncingScroll_)
        return;
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    Repaint();
}

void FlexGrid::ScrollIntoView(int row, int col)
{
    const QSize view = viewport()->size();
    if (row >= fixedRows_ && row < Rows()) {
        // Starting from the smaller index scrolls up when the row lies above the view. The loop
        // then moves down until the row's bottom fits: with 1 fixed row, rows of 20 pixels, a view
        // of 110 and topRow_ 1, row 7 ends with top at 4. A row taller than the view becomes the
        // first one shown. Fixed rows need no scrolling.
        int top = std::min(topRow_, row);
        auto bottomOf = [&](int first) {
            int y = 0;
            for (int r = 0; r < fixedRows_; ++r)
                y += RowPixels(r);
            for (int r = first; r <= row; ++r)
                y += RowPixels(r);
            return y;
        };
        while (top < row && bottomOf(top) > view.height())
            ++top;
        if (top != topRow_)
            SetTopRow(top);
    }
    if (col >= fixedCols_ && col < cols_) {
        int left = std::min(leftCol_, col);
        auto rightOf = [&](int first) {
            int x = 0;
            for (int c = 0; c < fixedCols_; ++c)
                x += ColPixels(c);
            for (int c = first; c <= col; ++c)
                x += ColPixels(c);
            return x;
        };
        while (left < col && rightOf(left) > view.width())
            ++left;
        if (left != leftCol_)
            SetLeftCol(left);
    }
}

int FlexGrid::CellLeft()
{
    // Scrolling must come first, or ColPos could report the column as scrolled out. The viewport's
    // offset turns a position in the cell area into one relative to the grid.
    ScrollIntoView(sel_.row, sel_.col);
    return TwipsFromPixels(viewport()->x()) + ColPos(sel_.col);
}

int FlexGrid::CellTop()
{
    ScrollIntoView(sel_.row, sel_.col);
    return TwipsFromPixels(viewport()->y()) + RowPos(sel_.row);
}

int FlexGrid::CellWidth()
{
    ScrollIntoView(sel_.row, sel_.col);
    return ColWidth(sel_.col);
}

int FlexGrid::CellHeight()
{
    ScrollIntoView(sel_.row, sel_.col);
    return RowHeight(sel_.row);
}

int FlexGrid::Left() const { return TwipsFromPixels(x()); }
// The other coordinate is passed on in pixels, so it is not rounded through twips.
void FlexGrid::SetLeft(int twips) { move(PixelsFromTwips(twips), y()); }
int FlexGrid::Top() const { return TwipsFromPixels(y()); }
void FlexGrid::SetTop(int twips) { move(x(), PixelsFromTwips(twips)); }
int FlexGrid::Width() const { return TwipsFromPixels(width()); }
void FlexGrid::SetWidth(int twips) { resize(PixelsFromTwips(twips), height()); }
int FlexGrid::Height() const { return TwipsFromPixels(height()); }
void FlexGrid::SetHeight(int twips) { resize(width(), PixelsFromTwips(twips)); }

void FlexGrid::Move(int left, int top, int width, int height)
{
    // One setGeometry call applies position and size together, without a layout at an intermediate
    // size.
    setGeometry(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height));
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A larger view lowers the last useful scroll position, so topRow_ and leftCol_ may move back
    // here.
    GuardHandler([this] { UpdateScrollBars(); });
}

void FlexGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Rows without a height of their own change size with the font, which shifts the scroll limits
    // as well as the drawing.
    if (event->type() == QEvent::FontChange)
        GuardHandler([this] {
            UpdateScrollBars();
            Repaint();
        });
}
