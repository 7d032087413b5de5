#pragma once

#include <QtGlobal>

#include <memory>

class FlexGrid;
class QObject;

// Switches a grid's redrawing off for its lifetime, then on again.
class PlayersGridRedrawTrans
{
public:
    PlayersGridRedrawTrans() = default;
    ~PlayersGridRedrawTrans();
    PlayersGridRedrawTrans(const PlayersGridRedrawTrans&) = delete;
    PlayersGridRedrawTrans& operator=(const PlayersGridRedrawTrans&) = delete;

    void StopRedraw(FlexGrid* target);

private:
    FlexGrid* target_ = nullptr;
};

// A suspension when the grid is drawing, none when redrawing is already off,
// so that only the outermost painting routine switches it back on.
std::unique_ptr<PlayersGridRedrawTrans> BeginRedrawTrans(FlexGrid* grid);

// Pointer tracking and the cell highlight of the console's statistics grids
// (players and coaches): the pointer makes the cell under it current, and
// the current cell and the headers of its row and column take the grid's
// selection colour. A cell in the fixed background colour is disabled: it
// keeps its grey and takes no highlight.
class GridCellHighlight
{
public:
    explicit GridCellHighlight(FlexGrid* grid);

    // Pointer moves track the cell under the pointer and every entered cell
    // takes the highlight, for as long as context lives; errors show the
    // unexpected-error box.
    void Follow(QObject* context);

    // Whether the last pointer move was over a non-header cell.
    bool PointerOverCell() const { return pointerOverCell_; }
    // x, y in twips of the grid, as its MouseMove gives them.
    void TrackPointer(float x, float y);
    // Runs on every EnterCell and after the selection colour changes; the
    // moves it makes itself start no nested pass.
    void HighlightCurrentCell();

    // A row that may become current but reads as a header throughout: its
    // row header keeps the fixed background too.
    void KeepRowHeaderPlain(int row) { plainRow_ = row; }

    bool CellIsFixed(int row, int col) const;
    // Sets one cell's background under the single-cell fill mode.
    void PaintCell(int row, int col, quint32 backColor);

private:
    bool IsHeader(int row, int col) const;

    FlexGrid* grid_;
    bool pointerOverCell_ = false;
    bool highlightRunning_ = false;
    int lastRow_ = 0;
    int lastCol_ = 0;
    int plainRow_ = -1;
};
