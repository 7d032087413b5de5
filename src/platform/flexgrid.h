#pragma once

#include "util/gridhit.h"
#include "util/twips.h"
#include "util/ui/colourcode.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include <vector>

class QInputMethodEvent;

// FillStyle: whether a cell setting (Text, CellBackColor, CellForeColor,
// CellAlignment, CellFontBold) applies to the current cell or to the block.
namespace FlexFill {
constexpr int Single = 0;
constexpr int Repeat = 1;
} // namespace FlexFill

// CellAlignment / ColAlignment values; General puts text left, numbers right.
namespace FlexAlign {
constexpr int LeftTop = 0;
constexpr int LeftCenter = 1;
constexpr int LeftBottom = 2;
constexpr int CenterTop = 3;
constexpr int CenterCenter = 4;
constexpr int CenterBottom = 5;
constexpr int RightTop = 6;
constexpr int RightCenter = 7;
constexpr int RightBottom = 8;
constexpr int General = 9;
} // namespace FlexAlign

// GridLines / GridLinesFixed styles.
namespace FlexGridLine {
constexpr int None = 0;
constexpr int Flat = 1;
constexpr int Inset = 2;
constexpr int Raised = 3;
} // namespace FlexGridLine

// Sort settings: generic guesses number or text per pair of cells.
namespace FlexSort {
constexpr int None = 0;
constexpr int GenericAscending = 1;
constexpr int GenericDescending = 2;
constexpr int NumericAscending = 3;
constexpr int NumericDescending = 4;
constexpr int StringNoCaseAscending = 5;
constexpr int StringNoCaseDescending = 6;
constexpr int StringAscending = 7;
constexpr int StringDescending = 8;
} // namespace FlexSort

// HighLight: when the selected block is painted in BackColorSel.
namespace FlexHighLight {
constexpr int Never = 0;
constexpr int Always = 1;
constexpr int WithFocus = 2;
} // namespace FlexHighLight

// ScrollBars setting.
namespace FlexScrollBars {
constexpr int None = 0;
constexpr int Horizontal = 1;
constexpr int Vertical = 2;
constexpr int Both = 3;
} // namespace FlexScrollBars

// Key codes and shift states of KeyDown, as the handlers compare them.
namespace FlexKey {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;
} // namespace FlexKey

// Mouse buttons of MouseDown / MouseUp / MouseMove.
namespace FlexButton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace FlexButton


// The key code of one character in the Japanese code page: its byte, or for a
// double-byte character lead * 256 + trail read as 16-bit (so negative).
// A character the code page lacks gives '?'.
qint16 KeyAsciiFromChar(QChar ch);
// The character a key code stands for; empty for 0.
QString TextFromKeyAscii(qint16 keyAscii);

// A table of text cells with fixed header rows and columns, a current cell
// and a selected block, per-cell colours, alignment and bold, drawn by
// itself. Rows and columns count from 0; the first FixedRows rows and
// FixedCols columns are headers. Sizes and positions are in twips.
//
// Programmatic moves of Row, Col, RowSel and ColSel raise EnterCell and
// SelChange exactly as the user's moves do; a listener that must not react to
// its own moves guards them itself. Setting Row collapses the block's rows
// onto it (RowSel := Row), setting Col its columns (ColSel := Col); setting
// both makes the current cell the whole block. Out-of-range indices raise KorvexError
// (ErrorNumber::OutOfRange); errors never leave the grid's own event
// handlers.
//
// objectName is left to the owner (the controls' names).
class FlexGrid : public QAbstractScrollArea, public GridGeometry
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Size. Shrinking drops rows or columns from the end; growing adds empty
    // ones. FixedRows may equal Rows (a header with no data row).
    int Rows() const override;
    void SetRows(int rows);
    int Cols() const override;
    void SetCols(int cols);
    int FixedRows() const override;
    void SetFixedRows(int rows);
    int FixedCols() const override;
    void SetFixedCols(int cols);

    // Current cell and the far corner of the block (which may lie above or
    // left of the current cell).
    int Row() const;
    void SetRow(int row);
    int Col() const;
    void SetCol(int col);
    int RowSel() const;
    void SetRowSel(int row);
    int ColSel() const;
    void SetColSel(int col);

    // Texts. SetText under FillStyle Repeat fills the whole block.
    QString Text() const;
    void SetText(const QString& text);
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // Scrolling: the first non-fixed row and column shown.
    int TopRow() const override;
    void SetTopRow(int row);
    int LeftCol() const override;
    void SetLeftCol(int col);

    // Sizes in twips. SetColWidth / SetRowHeight with -1 set every column or
    // row. A row is never lower than RowHeightMin; a row never given a height
    // takes one from the font.
    int ColWidth(int col) const override;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const override;
    void SetRowHeight(int row, int twips);
    int RowHeightMin() const;
    void SetRowHeightMin(int twips);
    // Left edge of a column / top of a row within the cell area, as drawn
    // now (scrolled-out columns and rows take no room).
    int ColPos(int col) const;
    int RowPos(int row) const;

    // Geometry of the current cell relative to the grid, in twips; reading it
    // scrolls the cell into view.
    int CellLeft();
    int CellTop();
    int CellWidth();
    int CellHeight();

    // The grid's position and size in its container, in twips.
    int Left() const;
    void SetLeft(int twips);
    int Top() const;
    void SetTop(int twips);
    int Width() const;
    void SetWidth(int twips);
    int Height() const;
    void SetHeight(int twips);
    void Move(int left, int top, int width, int height);

    // Cell settings of the current cell (or, when set under FillStyle Repeat,
    // of the block). A colour of 0 means none of the cell's own.
    int FillStyle() const;
    void SetFillStyle(int style);
    quint32 CellBackColor() const;
    void SetCellBackColor(quint32 color);
    quint32 CellForeColor() const;
    void SetCellForeColor(quint32 color);
    int CellAlignment() const;
    void SetCellAlignment(int alignment);
    bool CellFontBold() const;
    void SetCellFontBold(bool bold);

    // Alignment of a column's cells that have none of their own; -1 sets all.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);

    // Grid colours.
    quint32 BackColor() const;
    void SetBackColor(quint32 color);
    quint32 BackColorFixed() const;
    void SetBackColorFixed(quint32 color);
    quint32 BackColorSel() const;
    void SetBackColorSel(quint32 color);
    quint32 BackColorBkg() const;
    void SetBackColorBkg(quint32 color);
    quint32 ForeColor() const;
    void SetForeColor(quint32 color);
    quint32 ForeColorFixed() const;
    void SetForeColorFixed(quint32 color);
    quint32 ForeColorSel() const;
    void SetForeColorSel(quint32 color);
    quint32 GridColor() const;
    void SetGridColor(quint32 color);
    quint32 GridColorFixed() const;
    void SetGridColorFixed(quint32 color);
    int GridLines() const;
    void SetGridLines(int style);
    int GridLinesFixed() const;
    void SetGridLinesFixed(int style);
    int HighLight() const;
    void SetHighLight(int mode);
    int ScrollBars() const;
    void SetScrollBars(int bars);
    // Whether a press on a fixed row or column selects the whole column or
    // row below or beside it (the default); off, such a press leaves the
    // selection as it was.
    bool AllowBigSelection() const { return allowBigSelection_; }
    void SetAllowBigSelection(bool allow) { allowBigSelection_ = allow; }

    // Drawing on or off; switching it on repaints once.
    bool Redraw() const;
    void SetRedraw(bool redraw);

    // Sorts the rows Row..RowSel by the columns Col..ColSel (leftmost first).
    void SetSort(int order);

    // Adds a row (fields separated by TAB from column 0) at index, or at the
    // end when index is -1.
    void AddItem(const QString& item, int index = -1);
    // Removes a row; the last data row cannot be removed (set Rows instead).
    void RemoveItem(int index);

    // The block's texts, TAB between cells and CR between rows; setting
    // fills the block from the current cell.
    QString Clip() const;
    void SetClip(const QString& clip);

    // Keyboard focus to the grid.
    void SetFocus();

    // For tests and painters that must not move the current cell.
    QRect CellRect(int row, int col) const; // pixels, viewport coordinates
    QPoint CellCenter(int row, int col) const;
    quint32 CellBackColorAt(int row, int col) const;
    quint32 CellForeColorAt(int row, int col) const;
    int CellAlignmentAt(int row, int col) const;
    bool CellFontBoldAt(int row, int col) const;
    // The colour a cell is painted in now (selection included).
    QColor PaintedBackColor(int row, int col) const;

signals:
    // Raised on the release of a press, but not on the release that ends a
    // double-click: MouseDown, MouseUp, Click, DblClick, MouseUp.
    void Click();
    void DblClick();
    // Button and shift masks, the point in twips of the cell area.
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    // Before and after the current cell changes (user or program).
    void LeaveCell();
    void EnterCell();
    // After the block changes (user or program).
    void SelChange();
    // Before the grid acts on a key; setting keyCode to 0 consumes it. Enter
    // and keypad Enter both give 13; shift is FlexKey's masks, without the
    // keypad modifier. Punctuation whose key depends on the keyboard layout
    // raises none. Connect directly: the reference must reach the slot.
    void KeyDown(int& keyCode, int shift);
    // One per typed character (code page key code, see KeyAsciiFromChar);
    // Enter, Esc and Backspace give 13, 27 and 8. Setting it to 0 drops it.
    void KeyPress(int& keyAscii);
    // An input-method composition began while the grid had the focus; a
    // listener that opens an editor forwards the event to it.
    void Composition(QInputMethodEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Cell
    {
        QString text;
        quint32 back = 0;
        quint32 fore = 0;
        int alignment = -1; // -1: the column's
        bool bold = false;
    };
    struct RowData
    {
        std::vector<Cell> cells;
        int height = -1; // -1: from the font
    };
    struct Selection
    {
        int row, col, rowSel, colSel;
        bool operator==(const Selection&) const = default;
    };

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    const Cell& CellAt(int row, int col) const;
    Cell& CellAt(int row, int col);
    template <class Apply>
    void ApplyToCells(Apply&& apply);
    void MoveTo(const Selection& next);
    void ClampSelection();
    int DefaultRowHeight() const;
    void UpdateScrollBars();
    void Repaint();
    void ScrollIntoView(int row, int col);
    bool InBlock(int row, int col) const;
    int ColPixels(int col) const;
    int RowPixels(int row) const;
    int ColAtPixel(int x) const;
    int RowAtPixel(int y) const;
    void PointerSelect(const QPoint& pos, bool extend);
    void KeyNavigate(int keyCode, int shift);
    void TypeCharacters(const QString& text);
    void PaintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    static int ShiftState(Qt::KeyboardModifiers modifiers);
    static int ButtonState(Qt::MouseButtons buttons);
    QPointF TwipsPoint(const QPointF& pixels) const;

    std::vector<RowData> rows_;
    std::vector<int> colWidths_;     // twips
    std::vector<int> colAlignments_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    Selection sel_{1, 1, 1, 1};
    int topRow_ = 1;
    int leftCol_ = 1;
    int rowHeightMin_ = 0;
    int fillStyle_ = FlexFill::Single;
    quint32 backColor_ = ColourCode::WindowBackground;
    quint32 backColorFixed_ = ColourCode::ButtonFace;
    quint32 backColorSel_ = ColourCode::Highlight;
    quint32 backColorBkg_ = ColourCode::AppWorkspace;
    quint32 foreColor_ = ColourCode::WindowText;
    quint32 foreColorFixed_ = ColourCode::ButtonText;
    quint32 foreColorSel_ = ColourCode::HighlightText;
    quint32 gridColor_ = 0xC0C0C0;
    quint32 gridColorFixed_ = 0x000000;
    int gridLines_ = FlexGridLine::Flat;
    int gridLinesFixed_ = FlexGridLine::Inset;
    int highLight_ = FlexHighLight::Always;
    int scrollBars_ = FlexScrollBars::Both;
    bool allowBigSelection_ = true;
    bool redraw_ = true;
    bool dragging_ = false;
    bool releaseEndsDoubleClick_ = false;
    int anchorRow_ = 1;
    int anchorCol_ = 1;
    bool syncingScroll_ = false;
};
