#include "platform/flexgrid.h"

#include "util/errors.h"
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>

namespace {

const QString kSource = QStringLiteral("FlexGrid");

bool IsFixedCell(int row, int col, int fixedRows, int fixedCols)
{
    return row < fixedRows || col < fixedCols;
}

// Windows virtual-key codes for the keys the handlers tell apart; digits and
// letters keep their (upper-case) character code.
int KeyCodeFromQt(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return FlexKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return FlexKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return FlexKey::Return;
    case Qt::Key_Escape: return FlexKey::Escape;
    case Qt::Key_Space: return FlexKey::Space;
    case Qt::Key_PageUp: return FlexKey::PageUp;
    case Qt::Key_PageDown: return FlexKey::PageDown;
    case Qt::Key_End: return FlexKey::End;
    case Qt::Key_Home: return FlexKey::Home;
    case Qt::Key_Left: return FlexKey::Left;
    case Qt::Key_Up: return FlexKey::Up;
    case Qt::Key_Right: return FlexKey::Right;
    case Qt::Key_Down: return FlexKey::Down;
    case Qt::Key_Insert: return FlexKey::Insert;
    case Qt::Key_Delete: return FlexKey::Delete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F24)
        return FlexKey::F1 + (event.key() - Qt::Key_F1);
    const int key = event.key();
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (event.modifiers() & Qt::KeypadModifier) {
        if (digit)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (digit || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // Punctuation has its own codes: its character codes would read as
    // Delete (".") or the arrows ("%&'("). Keys whose code depends on the
    // keyboard layout raise no KeyDown, only KeyPress.
    switch (key) {
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
    }
}

} // namespace

qint16 KeyAsciiFromChar(QChar ch)
{
    QStringEncoder encoder("CP932");
    const QByteArray bytes = encoder.encode(QString(ch));
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
        return '?';
    if (bytes.size() == 1)
        return static_cast<qint16>(static_cast<uchar>(bytes[0]));
    return static_cast<qint16>((static_cast<uchar>(bytes[0]) << 8) | static_cast<uchar>(bytes[1]));
}

QString TextFromKeyAscii(qint16 keyAscii)
{
    if (keyAscii == 0)
        return {};
    const auto code = static_cast<quint16>(keyAscii);
    QByteArray bytes;
    if (code > 0xFF)
        bytes.append(static_cast<char>(code >> 8));
    bytes.append(static_cast<char>(code & 0xFF));
    QStringDecoder decoder("CP932");
    return decoder.decode(bytes);
}

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    colWidths_.assign(cols_, PixelsFromTwips(960));
    colAlignments_.assign(cols_, FlexAlign::General);
    rows_.resize(2);
    for (RowData& row : rows_)
        row.cells.resize(cols_);
    UpdateScrollBars();
}

FlexGrid::~FlexGrid() = default;

// ---- size -----------------------------------------------------------------

int FlexGrid::Rows() const { return static_cast<int>(rows_.size()); }

void FlexGrid::SetRows(int rows)
{
    if (rows < 0)
        RaiseInvalidArgument(kSource);
    RowData blank;
    blank.cells.resize(cols_);
    rows_.resize(rows, blank);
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

// ---- current cell and block -----------------------------------------------

int FlexGrid::Row() const { return sel_.row; }
int FlexGrid::Col() const { return sel_.col; }
int FlexGrid::RowSel() const { return sel_.rowSel; }
int FlexGrid::ColSel() const { return sel_.colSel; }

void FlexGrid::SetRow(int row)
{
    CheckRow(row);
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
    MoveTo({sel_.row, sel_.col, row, sel_.colSel});
}

void FlexGrid::SetColSel(int col)
{
    CheckCol(col);
    MoveTo({sel_.row, sel_.col, sel_.rowSel, col});
}

void FlexGrid::MoveTo(const Selection& next)
{
    if (next == sel_)
        return;
    const bool cellChanged = next.row != sel_.row || next.col != sel_.col;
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
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, cols_ - 1);
    MoveTo({std::min(sel_.row, lastRow), std::min(sel_.col, lastCol),
            std::min(sel_.rowSel, lastRow), std::min(sel_.colSel, lastCol)});
}

bool FlexGrid::InBlock(int row, int col) const
{
    return row >= std::min(sel_.row, sel_.rowSel) && row <= std::max(sel_.row, sel_.rowSel)
        && col >= std::min(sel_.col, sel_.colSel) && col <= std::max(sel_.col, sel_.colSel);
}

// ---- texts ----------------------------------------------------------------

void FlexGrid::CheckRow(int row) const
{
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

FlexGrid::Cell& FlexGrid::CellAt(int row, int col)
{
    CheckRow(row);
    CheckCol(col);
    return rows_[row].cells[col];
}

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

// ---- scrolling and sizes ----------------------------------------------------

int FlexGrid::TopRow() const { return topRow_; }

void FlexGrid::SetTopRow(int row)
{
    CheckRow(row);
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
    return QFontMetrics(font()).height() + 4;
}

int FlexGrid::RowPixels(int row) const
{
    const int own = rows_[row].height;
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
    if (index >= fixedCount && index < firstScrolled)
        return -1;
    int pos = 0;
    for (int i = 0; i < fixedCount && i < index; ++i)
        pos += size(i);
    for (int i = firstScrolled; i < index; ++i)
        pos += size(i);
    return pos;
}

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
    return std::clamp(first + 1, fixedCount, std::max(fixedCount, count - 1));
}

} // namespace

int FlexGrid::ColPos(int col) const
{
    CheckCol(col);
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
    syncingScroll_ = true;
    const QSize view = viewport()->size();
    const int lastTop = LastFirst(fixedRows_, Rows(), view.height(), [this](int r) { return RowPixels(r); });
    const int lastLeft = LastFirst(fixedCols_, cols_, view.width(), [this](int c) { return ColPixels(c); });
    verticalScrollBar()->setRange(0, std::max(0, lastTop - fixedRows_));
    verticalScrollBar()->setPageStep(5);
    horizontalScrollBar()->setRange(0, std::max(0, lastLeft - fixedCols_));
    horizontalScrollBar()->setPageStep(2);
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    syncingScroll_ = false;
}

void FlexGrid::scrollContentsBy(int, int)
{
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
void FlexGrid::SetLeft(int twips) { move(PixelsFromTwips(twips), y()); }
int FlexGrid::Top() const { return TwipsFromPixels(y()); }
void FlexGrid::SetTop(int twips) { move(x(), PixelsFromTwips(twips)); }
int FlexGrid::Width() const { return TwipsFromPixels(width()); }
void FlexGrid::SetWidth(int twips) { resize(PixelsFromTwips(twips), height()); }
int FlexGrid::Height() const { return TwipsFromPixels(height()); }
void FlexGrid::SetHeight(int twips) { resize(width(), PixelsFromTwips(twips)); }

void FlexGrid::Move(int left, int top, int width, int height)
{
    setGeometry(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height));
}

// ---- cell settings ----------------------------------------------------------

int FlexGrid::FillStyle() const { return fillStyle_; }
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
    return cell.alignment >= 0 ? cell.alignment : colAlignments_[col];
}

// ---- grid colours and styles --------------------------------------------------

#define KORVEX_FLEXGRID_PROPERTY(Type, Name, member) \
    Type FlexGrid::Name() const { return member; }   \
    void FlexGrid::Set##Name(Type value)             \
    {                                                \
        member = value;                              \
        Repaint();                                   \
    }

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
    setHorizontalScrollBarPolicy((bars & FlexScrollBars::Horizontal) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((bars & FlexScrollBars::Vertical) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool FlexGrid::Redraw() const { return redraw_; }

void FlexGrid::SetRedraw(bool redraw)
{
    redraw_ = redraw;
    Repaint();
}

void FlexGrid::Repaint()
{
    if (redraw_)
        viewport()->update();
}

// ---- rows as items ----------------------------------------------------------------

namespace {

int CompareCells(const QString& a, const QString& b, int order)
{
    auto number = [](const QString& text, bool* ok) { return text.trimmed().toDouble(ok); };
    bool okA = false, okB = false;
    switch (order) {
    case FlexSort::GenericAscending:
    case FlexSort::GenericDescending: {
        const double x = number(a, &okA), y = number(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
        return a.compare(b, Qt::CaseInsensitive);
    }
    case FlexSort::NumericAscending:
    case FlexSort::NumericDescending: {
        const double x = number(a, &okA), y = number(b, &okB);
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
    const bool descending = order % 2 == 0;
    std::stable_sort(rows_.begin() + top, rows_.begin() + bottom + 1,
                     [&](const RowData& x, const RowData& y) {
                         for (int c = left; c <= right; ++c) {
                             const int cmp = CompareCells(x.cells[c].text, y.cells[c].text, order);
                             if (cmp != 0)
                                 return descending ? cmp > 0 : cmp < 0;
                         }
                         return false;
                     });
    Repaint();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    if (index == -1)
        index = Rows();
    if (index < 0 || index > Rows())
        RaiseOutOfRange(kSource);
    RowData row;
    row.cells.resize(cols_);
    const QStringList fields = item.split(QLatin1Char('\t'));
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
    fixedRows_ = std::min(fixedRows_, Rows());
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, Rows() - 1));
    ClampSelection();
    UpdateScrollBars();
    Repaint();
}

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
    for (int k = 0; k < lines.size() && top + k <= bottom; ++k) {
        const QStringList fields = lines[k].split(QLatin1Char('\t'));
        for (int m = 0; m < fields.size() && left + m <= right; ++m)
            CellAt(top + k, left + m).text = fields[m];
    }
    Repaint();
}

void FlexGrid::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

// ---- painting -------------------------------------------------------------------

QColor FlexGrid::PaintedBackColor(int row, int col) const
{
    const Cell& cell = CellAt(row, col);
    if (IsFixedCell(row, col, fixedRows_, fixedCols_))
        return FlexGridColor(cell.back ? cell.back : backColorFixed_, palette());
    const bool highlighted = highLight_ == FlexHighLight::Always
        || (highLight_ == FlexHighLight::WithFocus && hasFocus());
    const bool current = row == sel_.row && col == sel_.col;
    if (highlighted && !current && InBlock(row, col))
        return FlexGridColor(backColorSel_, palette());
    return FlexGridColor(cell.back ? cell.back : backColor_, palette());
}

void FlexGrid::PaintCell(QPainter& painter, int row, int col, const QRect& rect) const
{
    const Cell& cell = CellAt(row, col);
    const bool fixed = IsFixedCell(row, col, fixedRows_, fixedCols_);
    painter.fillRect(rect, PaintedBackColor(row, col));

    const bool selected = !fixed && PaintedBackColor(row, col) == FlexGridColor(backColorSel_, palette())
        && !(row == sel_.row && col == sel_.col) && InBlock(row, col);
    quint32 fore = cell.fore ? cell.fore : (fixed ? foreColorFixed_ : foreColor_);
    if (selected && cell.fore == 0)
        fore = foreColorSel_;

    if (!cell.text.isEmpty()) {
        int alignment = cell.alignment >= 0 ? cell.alignment : colAlignments_[col];
        if (alignment == FlexAlign::General) {
            bool number = false;
            cell.text.trimmed().toDouble(&number);
            alignment = number ? FlexAlign::RightCenter : FlexAlign::LeftCenter;
        }
        Qt::Alignment flags;
        flags |= alignment / 3 == 0 ? Qt::AlignLeft : (alignment / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        flags |= alignment % 3 == 0 ? Qt::AlignTop : (alignment % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
        QFont cellFont = font();
        cellFont.setBold(cell.bold);
        painter.setFont(cellFont);
        painter.setPen(FlexGridColor(fore, palette()));
        painter.save();
        painter.setClipRect(rect);
        painter.drawText(rect.adjusted(2, 1, -2, -1), int(flags), cell.text);
        painter.restore();
    }

    const int style = fixed ? gridLinesFixed_ : gridLines_;
    const QColor line = FlexGridColor(fixed ? gridColorFixed_ : gridColor_, palette());
    const QPoint topRight = rect.topRight(), bottomLeft = rect.bottomLeft(), bottomRight = rect.bottomRight();
    switch (style) {
    case FlexGridLine::Flat:
        painter.setPen(line);
        painter.drawLine(topRight, bottomRight);
        painter.drawLine(bottomLeft, bottomRight);
        break;
    case FlexGridLine::Inset:
    case FlexGridLine::Raised: {
        const QColor light = palette().color(QPalette::Light);
        painter.setPen(style == FlexGridLine::Raised ? light : line);
        painter.drawLine(rect.topLeft(), topRight);
        painter.drawLine(rect.topLeft(), bottomLeft);
        painter.setPen(style == FlexGridLine::Raised ? line : light);
        painter.drawLine(topRight, bottomRight);
        painter.drawLine(bottomLeft, bottomRight);
        break;
    }
    default:
        break;
    }
}

void FlexGrid::paintEvent(QPaintEvent*)
{
    GuardPaint(this, [this] {
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        painter.fillRect(area, FlexGridColor(backColorBkg_, palette()));
        std::vector<int> rowsShown, colsShown;
        for (int r = 0; r < fixedRows_; ++r)
            rowsShown.push_back(r);
        for (int r = topRow_; r < Rows(); ++r)
            rowsShown.push_back(r);
        for (int c = 0; c < fixedCols_; ++c)
            colsShown.push_back(c);
        for (int c = leftCol_; c < cols_; ++c)
            colsShown.push_back(c);
        int y = 0;
        for (int r : rowsShown) {
            if (y >= area.height())
                break;
            int x = 0;
            for (int c : colsShown) {
                if (x >= area.width())
                    break;
                PaintCell(painter, r, c, QRect(x, y, ColPixels(c), RowPixels(r)));
                x += ColPixels(c);
            }
            y += RowPixels(r);
        }
        if (hasFocus() && sel_.row < Rows() && sel_.col < cols_
            && !IsFixedCell(sel_.row, sel_.col, fixedRows_, fixedCols_)) {
            const QRect current = CellRect(sel_.row, sel_.col);
            if (current.isValid()) {
                QPen pen(FlexGridColor(foreColor_, palette()));
                pen.setStyle(Qt::DotLine);
                painter.setPen(pen);
                painter.drawRect(current.adjusted(1, 1, -2, -2));
            }
        }
    }, [this] {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), FlexGridColor(backColorBkg_, palette()));
    });
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    GuardHandler([this] { UpdateScrollBars(); });
}

void FlexGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        GuardHandler([this] {
            UpdateScrollBars();
            Repaint();
        });
}

// The focus rectangle and, with HighLight WithFocus, the block follow the focus.
void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    Repaint();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    Repaint();
}

// ---- mouse ---------------------------------------------------------------------------

int FlexGrid::ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= FlexKey::ShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= FlexKey::CtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= FlexKey::AltMask;
    return shift;
}

int FlexGrid::ButtonState(Qt::MouseButtons buttons)
{
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= FlexButton::Left;
    if (buttons & Qt::RightButton)
        state |= FlexButton::Right;
    if (buttons & Qt::MiddleButton)
        state |= FlexButton::Middle;
    return state;
}

QPointF FlexGrid::TwipsPoint(const QPointF& pixels) const
{
    return pixels * TwipsPerPixel;
}

void FlexGrid::PointerSelect(const QPoint& pos, bool extend)
{
    const int r = RowAtPixel(pos.y());
    const int c = ColAtPixel(pos.x());
    if (r < 0 || c < 0 || Rows() <= fixedRows_ || cols_ <= fixedCols_)
        return;
    const int lastRow = Rows() - 1, lastCol = cols_ - 1;
    if (!allowBigSelection_ && (r < fixedRows_ || c < fixedCols_)) {
        dragging_ = false;
        return;
    }
    if (r < fixedRows_ && c < fixedCols_)
        MoveTo({fixedRows_, fixedCols_, lastRow, lastCol});
    else if (r < fixedRows_)
        MoveTo({fixedRows_, c, lastRow, c});
    else if (c < fixedCols_)
        MoveTo({r, fixedCols_, r, lastCol});
    else if (extend)
        MoveTo({sel_.row, sel_.col, r, c});
    else
        MoveTo({r, c, r, c});
    anchorRow_ = sel_.row;
    anchorCol_ = sel_.col;
    dragging_ = r >= fixedRows_ && c >= fixedCols_;
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    GuardHandler([&] {
        releaseEndsDoubleClick_ = false;
        if (event->button() == Qt::LeftButton)
            PointerSelect(event->position().toPoint(), event->modifiers() & Qt::ShiftModifier);
        const QPointF t = TwipsPoint(event->position());
        emit MouseDown(ButtonState(event->button()), ShiftState(event->modifiers()), float(t.x()), float(t.y()));
    });
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    GuardHandler([&] {
        if (dragging_ && (event->buttons() & Qt::LeftButton)) {
            const int r = RowAtPixel(event->position().toPoint().y());
            const int c = ColAtPixel(event->position().toPoint().x());
            // Beyond the edge the block reaches the last row or column.
            const int row = r < 0 ? Rows() - 1 : std::max(r, fixedRows_);
            const int col = c < 0 ? cols_ - 1 : std::max(c, fixedCols_);
            const Selection block{anchorRow_, anchorCol_, row, col};
            if (!(block == sel_))
                MoveTo(block);
        }
        const QPointF t = TwipsPoint(event->position());
        emit MouseMove(ButtonState(event->buttons()), ShiftState(event->modifiers()), float(t.x()), float(t.y()));
    });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    GuardHandler([&] {
        dragging_ = false;
        const QPointF t = TwipsPoint(event->position());
        emit MouseUp(ButtonState(event->button()), ShiftState(event->modifiers()), float(t.x()), float(t.y()));
        const bool endsDoubleClick = releaseEndsDoubleClick_;
        releaseEndsDoubleClick_ = false;
        if (event->button() == Qt::LeftButton && !endsDoubleClick)
            emit Click();
    });
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    GuardHandler([&] {
        if (event->button() != Qt::LeftButton)
            return;
        releaseEndsDoubleClick_ = true;
        emit DblClick();
    });
}

// ---- keyboard and input method -----------------------------------------------------

void FlexGrid::KeyNavigate(int keyCode, int shift)
{
    if (Rows() <= fixedRows_ || cols_ <= fixedCols_)
        return;
    const bool extend = shift & FlexKey::ShiftMask;
    const bool ctrl = shift & FlexKey::CtrlMask;
    int row = extend ? sel_.rowSel : sel_.row;
    int col = extend ? sel_.colSel : sel_.col;
    const int lastRow = Rows() - 1, lastCol = cols_ - 1;
    switch (keyCode) {
    case FlexKey::Up: --row; break;
    case FlexKey::Down: ++row; break;
    case FlexKey::Left: --col; break;
    case FlexKey::Right: ++col; break;
    case FlexKey::PageUp: row -= std::max(1, viewport()->height() / std::max(1, RowPixels(row < Rows() ? row : 0))); break;
    case FlexKey::PageDown: row += std::max(1, viewport()->height() / std::max(1, RowPixels(row < Rows() ? row : 0))); break;
    case FlexKey::Home:
        col = fixedCols_;
        if (ctrl)
            row = fixedRows_;
        break;
    case FlexKey::End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    default:
        return;
    }
    row = std::clamp(row, fixedRows_, lastRow);
    col = std::clamp(col, fixedCols_, lastCol);
    if (extend)
        MoveTo({sel_.row, sel_.col, row, col});
    else
        MoveTo({row, col, row, col});
    ScrollIntoView(row, col);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    GuardHandler([&] {
        const int shift = ShiftState(event->modifiers());
        int keyCode = KeyCodeFromQt(*event);
        bool consumed = false;
        if (keyCode != 0) {
            emit KeyDown(keyCode, shift);
            consumed = keyCode == 0;
            if (!consumed)
                KeyNavigate(keyCode, shift);
        }
        if (consumed)
            return;
        TypeCharacters(event->text());
    });
}

// One KeyPress per character. When a listener opened an editor on the first
// one, the rest is typed into that editor rather than reopening it.
void FlexGrid::TypeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const ushort u = ch.unicode();
        if (ch.isSurrogate() || u == 0x7F || (u < 0x20 && u != 8 && u != 13 && u != 27))
            continue;
        int keyAscii = KeyAsciiFromChar(ch);
        emit KeyPress(keyAscii);
        QWidget* focus = window()->focusWidget();
        if (focus && focus != this && i + 1 < text.size()) {
            QInputMethodEvent rest;
            rest.setCommitString(text.mid(i + 1));
            QApplication::sendEvent(focus, &rest);
            return;
        }
    }
}

void FlexGrid::inputMethodEvent(QInputMethodEvent* event)
{
    GuardHandler([&] {
        event->accept();
        if (!event->preeditString().isEmpty()) {
            emit Composition(event);
            return;
        }
        TypeCharacters(event->commitString());
    });
}

QVariant FlexGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        if (sel_.row < Rows() && sel_.col < cols_)
            return QRectF(CellRect(sel_.row, sel_.col).translated(viewport()->pos()));
        return QRectF();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
