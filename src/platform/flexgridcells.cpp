/*
 * Stores the grid's contents as a vector of rows, each with its own cells, and changes them
 * through the current cell, the selected block or explicit indices. Single cells are reached
 * through CellAt, which checks both indices, while the cell setters go through ApplyToCells, which
 * picks one cell or the block by the fill style. Sorting and the clip text work on that same
 * block, taken from the two corners in sel_. Shrinking the table first brings the fixed count,
 * scroll position and selection back into range, then refreshes the scroll bars and repaints.
 */
#include "platform/flexgrid.h"

#include "util/errors.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kSource = QStringLiteral("FlexGrid");

} // namespace

// ---- size -----------------------------------------------------------------

int FlexGrid::Rows() const { return static_cast<int>(rows_.size()); }

void FlexGrid::SetRows(int rows)
{
    if (rows < 0)
        RaiseInvalidArgument(kSource);
    // New rows need cols_ cells from the start, because CellAt checks a column against cols_ and
    // not against the length of the row.
    RowData blank;
    blank.cells.resize(cols_);
    rows_.resize(rows, blank);
    // The fixed count is lowered first because the range for topRow_ is built on it. Going from 10
    // rows to 3 with one fixed row and topRow_ at 7 gives clamp(7, 1, 2) = 2. The inner max keeps
    // the upper bound from falling below the lower one when no data row is left, as std::clamp
    // requires.
    fixedRows_ = std::min(fixedRows_, rows);
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows - 1));
    ClampSelection();
    UpdateScrollBars();
    Repaint();
}

int FlexGrid::Cols() const { return cols_; }

void FlexGrid::SetCols(int cols)
{
    if (cols < 0)
        RaiseInvalidArgument(kSource);
    // Added columns copy the width of the present last column; the 960 twips serve only when there
    // is no column to copy. Widths are held in pixels, hence the conversion.
    const int defaultWidth = colWidths_.empty() ? PixelsFromTwips(960) : colWidths_.back();
    cols_ = cols;
    colWidths_.resize(cols, defaultWidth);
    colAlignments_.resize(cols, FlexAlign::General);
    for (RowData& row : rows_)
        row.cells.resize(cols);
    fixedCols_ = std::min(fixedCols_, cols);
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, cols - 1));
    ClampSelection();
    UpdateScrollBars();
    Repaint();
}

int FlexGrid::FixedRows() const { return fixedRows_; }

void FlexGrid::SetFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        RaiseInvalidArgument(kSource);
    fixedRows_ = rows;
    // A new header size scrolls back to the first data row, so topRow_ is not left inside a taller
    // header.
    topRow_ = fixedRows_;
    UpdateScrollBars();
    Repaint();
}

int FlexGrid::FixedCols() const { return fixedCols_; }

void FlexGrid::SetFixedCols(int cols)
{
    if (cols < 0 || cols > cols_)
        RaiseInvalidArgument(kSource);
    fixedCols_ = cols;
    leftCol_ = fixedCols_;
    UpdateScrollBars();
    Repaint();
}

// ---- texts ----------------------------------------------------------------

void FlexGrid::CheckRow(int row) const
{
    // Callers index the vectors straight after this check, so they depend on the raise not
    // returning.
    if (row < 0 || row >= Rows())
        RaiseOutOfRange(kSource);
}

void FlexGrid::CheckCol(int col) const
{
    if (col < 0 || col >= cols_)
        RaiseOutOfRange(kSource);
}

const FlexGrid::Cell& FlexGrid::CellAt(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return rows_[row].cells[col];
}

// The reference points into rows_, so do not keep it across a call that adds, removes or sorts
// rows or changes the column count.
FlexGrid::Cell& FlexGrid::CellAt(int row, int col)
{
    CheckRow(row);
    CheckCol(col);
    return rows_[row].cells[col];
}

// The corners may lie in either order, so min and max sort them: row 5 with rowSel 2 covers rows 2
// to 5. The repaint comes once, after the last cell.
template <class Apply>
void FlexGrid::ApplyToCells(Apply&& apply)
{
    if (fillStyle_ == FlexFill::Repeat) {
        const int top = std::min(sel_.row, sel_.rowSel), bottom = std::max(sel_.row, sel_.rowSel);
        const int left = std::min(sel_.col, sel_.colSel), right = std::max(sel_.col, sel_.colSel);
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                apply(CellAt(r, c));
    } else {
        apply(CellAt(sel_.row, sel_.col));
    }
    Repaint();
}

QString FlexGrid::Text() const { return CellAt(sel_.row, sel_.col).text; }

void FlexGrid::SetText(const QString& text)
{
    ApplyToCells([&text](Cell& cell) { cell.text = text; });
}

QString FlexGrid::TextMatrix(int row, int col) const { return CellAt(row, col).text; }

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    CellAt(row, col).text = text;
    Repaint();
}

// ---- cell settings ----------------------------------------------------------

int FlexGrid::FillStyle() const { return fillStyle_; }
// A value other than Repeat counts as Single and raises nothing.
void FlexGrid::SetFillStyle(int style) { fillStyle_ = style == FlexFill::Repeat ? FlexFill::Repeat : FlexFill::Single; }

quint32 FlexGrid::CellBackColor() const { return CellAt(sel_.row, sel_.col).back; }
void FlexGrid::SetCellBackColor(quint32 color)
{
    ApplyToCells([color](Cell& cell) { cell.back = color; });
}

quint32 FlexGrid::CellForeColor() const { return CellAt(sel_.row, sel_.col).fore; }
void FlexGrid::SetCellForeColor(quint32 color)
{
    ApplyToCells([color](Cell& cell) { cell.fore = color; });
}

// Gives the alignment in effect, falling back to the column's, whereas the colour and bold getters
// return just what the cell itself holds.
int FlexGrid::CellAlignment() const { return CellAlignmentAt(sel_.row, sel_.col); }
void FlexGrid::SetCellAlignment(int alignment)
{
    ApplyToCells([alignment](Cell& cell) { cell.alignment = alignment; });
}

bool FlexGrid::CellFontBold() const { return CellAt(sel_.row, sel_.col).bold; }
void FlexGrid::SetCellFontBold(bool bold)
{
    ApplyToCells([bold](Cell& cell) { cell.bold = bold; });
}

int FlexGrid::ColAlignment(int col) const
{
    CheckCol(col);
    return colAlignments_[col];
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    // -1 reaches the columns that exist now; columns added later start as General.
    if (col == -1)
        std::fill(colAlignments_.begin(), colAlignments_.end(), alignment);
    else {
        CheckCol(col);
        colAlignments_[col] = alignment;
    }
    Repaint();
}

quint32 FlexGrid::CellBackColorAt(int row, int col) const { return CellAt(row, col).back; }
quint32 FlexGrid::CellForeColorAt(int row, int col) const { return CellAt(row, col).fore; }
bool FlexGrid::CellFontBoldAt(int row, int col) const { return CellAt(row, col).bold; }

int FlexGrid::CellAlignmentAt(int row, int col) const
{
    const Cell& cell = CellAt(row, col);
    // General is 9 and so counts as the cell's own setting; a negative value, such as the initial
    // -1, hands over to the column.
    return cell.alignment >= 0 ? cell.alignment : colAlignments_[col];
}

// ---- rows as items ----------------------------------------------------------------

namespace {

// The result is in the ascending sense for both directions; SetSort turns it round for descending
// orders.
int CompareCells(const QString& a, const QString& b, int order)
{
    auto number = [](const QString& text, bool* ok) { return text.trimmed().toDouble(ok); };
    bool okA = false, okB = false;
    switch (order) {
    case FlexSort::GenericAscending:
    case FlexSort::GenericDescending: {
        // The choice is made for each pair: "10" and "9" compare as numbers, so 9 comes first, but
        // "10" and "9a" compare as text, so "10" comes first.
        const double x = number(a, &okA), y = number(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
        return a.compare(b, Qt::CaseInsensitive);
    }
    case FlexSort::NumericAscending:
    case FlexSort::NumericDescending: {
        const double x = number(a, &okA), y = number(b, &okB);
        // Text that is not a number, an empty cell included, ranks as 0, between negative and
        // positive values.
        const double vx = okA ? x : 0.0, vy = okB ? y : 0.0;
        return vx < vy ? -1 : (vx > vy ? 1 : 0);
    }
    case FlexSort::StringNoCaseAscending:
    case FlexSort::StringNoCaseDescending:
        return a.compare(b, Qt::CaseInsensitive);
    default:
        return a.compare(b, Qt::CaseSensitive);
    }
}

} // namespace

void FlexGrid::SetSort(int order)
{
    if (order < FlexSort::GenericAscending || order > FlexSort::StringDescending)
        return;
    const int top = std::min(sel_.row, sel_.rowSel), bottom = std::max(sel_.row, sel_.rowSel);
    const int left = std::min(sel_.col, sel_.colSel), right = std::max(sel_.col, sel_.colSel);
    if (top < 0 || bottom >= Rows())
        return;
    // The descending orders are the even values of FlexSort, so a new order must keep that
    // pairing.
    const bool descending = order % 2 == 0;
    // Whole rows move, so colours, alignment, bold and row height travel with the texts, while
    // sel_ keeps its indices. Stability keeps rows with equal keys in their former order, in
    // descending sorts too.
    std::stable_sort(rows_.begin() + top, rows_.begin() + bottom + 1,
                     [&](const RowData& x, const RowData& y) {
                         for (int c = left; c <= right; ++c) {
                             const int cmp = CompareCells(x.cells[c].text, y.cells[c].text, order);
                             if (cmp != 0)
                                 return descending ? cmp > 0 : cmp < 0;
                         }
                         // Rows equal in each key column must give false both ways, as
                         // std::stable_sort needs a strict ordering.
                         return false;
                     });
    Repaint();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    if (index == -1)
        index = Rows();
    // An index equal to Rows() is valid and appends.
    if (index < 0 || index > Rows())
        RaiseOutOfRange(kSource);
    RowData row;
    row.cells.resize(cols_);
    const QStringList fields = item.split(QLatin1Char('\t'));
    // Surplus fields are dropped, and columns without a field stay empty.
    for (int c = 0; c < cols_ && c < fields.size(); ++c)
        row.cells[c].text = fields[c];
    rows_.insert(rows_.begin() + index, std::move(row));
    UpdateScrollBars();
    Repaint();
}

void FlexGrid::RemoveItem(int index)
{
    CheckRow(index);
    if (index >= fixedRows_ && Rows() - fixedRows_ == 1)
        throw KorvexError(ErrorNumber::InvalidArgument, kSource,
                          QStringLiteral("最後の固定されていない行は削除できません。"));
    rows_.erase(rows_.begin() + index);
    // This lowers the count only when every row was fixed and one of them has just gone.
    fixedRows_ = std::min(fixedRows_, Rows());
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, Rows() - 1));
    ClampSelection();
    UpdateScrollBars();
    Repaint();
}

// A block of two rows and two columns gives "a TAB b CR c TAB d", with no separator after the last
// row.
QString FlexGrid::Clip() const
{
    const int top = std::min(sel_.row, sel_.rowSel), bottom = std::max(sel_.row, sel_.rowSel);
    const int left = std::min(sel_.col, sel_.colSel), right = std::max(sel_.col, sel_.colSel);
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c)
            fields.append(CellAt(r, c).text);
        lines.append(fields.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::SetClip(const QString& clip)
{
    const int top = std::min(sel_.row, sel_.rowSel), bottom = std::max(sel_.row, sel_.rowSel);
    const int left = std::min(sel_.col, sel_.colSel), right = std::max(sel_.col, sel_.colSel);
    const QStringList lines = clip.split(QLatin1Char('\r'));
    // Filling starts at the block's upper left corner. Text beyond the block is ignored, and cells
    // for which there is no field keep their text. An empty line still splits into one empty
    // field, so it blanks the first cell of its row.
    for (int k = 0; k < lines.size() && top + k <= bottom; ++k) {
        const QStringList fields = lines[k].split(QLatin1Char('\t'));
        for (int m = 0; m < fields.size() && left + m <= right; ++m)
            CellAt(top + k, left + m).text = fields[m];
    }
    Repaint();
}
