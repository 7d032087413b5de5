#pragma once

#include "gridkit/flexgridhelpereditor.h"
#include "platform/flexgrid.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QInputMethodEvent;
class QWidget;

// Turns one FlexGrid into an editable table: in-place editors opened by
// typing, F2 or a double-click, Enter to commit and move on, Esc to abandon,
// Delete to empty the block, value-cycling columns and sorting. Change is
// raised after every commit, cycled value and emptied cell, with that cell
// current on the grid.
//
// Order of use: Init; SetEditorFromControl per column; SetColStatuses; the
// properties; Term before dropping the kit. Errors inside the grid's event
// handlers are shown with the unexpected-error box.
class FlexGridHelper : public QObject
{
    Q_OBJECT

public:
    explicit FlexGridHelper(QObject* parent = nullptr);
    ~FlexGridHelper() override;

    bool NextDirectionToRight() const { return nextDirectionToRight_; }
    void SetNextDirectionToRight(bool value) { nextDirectionToRight_ = value; }
    // Below 2 reads back as 0.
    int MovingGroupCount() const { return movingGroupCount_; }
    void SetMovingGroupCount(int value);
    bool ShowsCurrentMark() const { return showsCurrentMark_; }
    void SetShowsCurrentMark(bool value);
    QString CurrentMark() const { return currentMark_; }
    void SetCurrentMark(const QString& value);
    bool BoldsCurrent() const { return boldsCurrent_; }
    void SetBoldsCurrent(bool value);
    // Kept; the header test sorts only when it is set.
    bool AllowSorting() const { return allowSorting_; }
    void SetAllowSorting(bool value) { allowSorting_ = value; }
    bool AllowContinuousEditing() const { return allowContinuousEditing_; }
    void SetAllowContinuousEditing(bool value) { allowContinuousEditing_ = value; }
    bool UseAlternativeColors() const { return useAlternativeColors_; }
    void SetUseAlternativeColors(bool value);
    bool ShowsRowNumber() const { return showsRowNumber_; }
    void SetShowsRowNumber(bool value);
    // A negative value raises error 5 and is not stored.
    int RowNumberCol() const { return rowNumberCol_; }
    void SetRowNumberCol(int value);
    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value) { isDirty_ = value; }

    // Binds the grid; editControl (optional) becomes the default editor. The
    // per-column tables are sized to the grid's Cols now, once.
    void Init(FlexGrid* target, QWidget* editControl = nullptr);
    // Cuts the editors' links to the kit, ignoring errors.
    void Term();
    FlexGrid* Target() const { return grid_; }

    // A QLineEdit gives a text editor, a QComboBox a combo editor; colIndex
    // below 0 makes it the default editor. Any other control raises error 5.
    void SetEditorFromControl(int colIndex, QWidget* editControl);
    // Makes a value-cycling column; an index outside the tables raises.
    void SetColStatuses(int colIndex, const QStringList& statuses);

    void PaintCols(int col, int colSel, int color);
    // -1 for any argument takes its default (SetAlternativeColors, else the
    // data columns and light yellow / light green).
    void PaintRowsAlternating(int col = -1, int colSel = -1, int color1 = -1, int color2 = -1);
    void SetAlternativeColors(int alternativeColorCol, int alternativeColorColSel,
                              int alternativeColor1, int alternativeColor2);
    // Running numbers from "0" down a column; -1 takes RowNumberCol, then the
    // last fixed column.
    void WriteRowNumber(int col = -1);

    void BeginEdit(qint16 keyAscii);
    void CommitEdit(const QString& text, bool nexts);
    void RollbackEdit(bool hasFocus);
    void MoveFirst();
    // One owner at a time; the holder's second call resumes drawing.
    void pauseRedraw(const QString& ownerName);
    bool IsEmptyRow(int row) const;
    bool IsEmptyCol(int col) const;

    // Moves from (row, col) (-1: the current one) to the next unlocked data
    // cell and, with AllowContinuousEditing, reopens the editor there.
    void grdTarget_SelNextCell(int row, int col, bool backwards);
    // Sorts the data rows by the current column, ascending and descending in
    // turn.
    void grdTarget_Sort();

    // Selection operations nothing in the program calls.
    void CopySelection();
    void CopyAllCells();
    void PasteText();
    void FillDown();
    void FillRight();

    // State for owners and tests.
    bool IsEditOpen() const { return editOpen_; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    QString RedrawOwner() const { return redrawOwner_; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Block
    {
        int top = 0, left = 0, bottom = 0, right = 0;
    };

    void grdTarget_Click();
    void grdTarget_DblClick();
    void grdTarget_KeyDown(int& keyCode, int shift);
    void grdTarget_KeyPress(int& keyAscii);
    void grdTarget_EnterCell();
    void grdTarget_SelChange();
    void grdTarget_MouseDown(int button, int shift, float x, float y);
    void grdTarget_Composition(QInputMethodEvent* event);

    void EnterCellStep();
    void SelChangeStep();
    bool IsLockedCell() const;
    bool IsCyclingCol() const;
    void CycleCellValue();
    void RaiseChange();
    bool SortIfHeaderClicked();
    void ClearSelectedCells();
    void RestoreSelection();
    void SelectBlock(int top, int left, int bottom, int right);
    void SetCurrent(int row, int col);
    void ShowCurrentMark();
    void ClearCurrentMark();
    void BoldCurrentRow();
    void UnboldCurrentRow();
    void SetCurrentRowBold(bool bold);
    void RefreshAlternativeColors();
    void RefreshRowNumbers();
    IFlexGridHelperEditor* EditorFor(int col) const;
    void CheckColIndex(int col) const;

    QPointer<FlexGrid> grid_;
    std::unique_ptr<IFlexGridHelperEditor> defaultEditor_;
    std::vector<std::unique_ptr<IFlexGridHelperEditor>> colEditors_;
    std::vector<std::optional<QStringList>> colStatuses_;
    bool nextDirectionToRight_ = true;
    int movingGroupCount_ = 0;
    QString currentMark_ = QStringLiteral("●");
    bool showsCurrentMark_ = false;
    bool boldsCurrent_ = false;
    int rowNumberCol_ = -1;
    bool showsRowNumber_ = false;
    bool allowSorting_ = false;
    bool allowContinuousEditing_ = true;
    bool isDirty_ = false;
    bool useAlternativeColors_ = false;
    int altCol_ = -1, altColSel_ = -1, altColor1_ = -1, altColor2_ = -1;
    Block remembered_;
    bool editOpen_ = false;
    IFlexGridHelperEditor* currentEditor_ = nullptr;
    int editRow_ = 0, editCol_ = 0;
    QString redrawOwner_;
    QString lastSortKey_;
    // Moves of the grid's cell made by the kit itself raise the grid's
    // events; the handlers skip them while this is above 0.
    int ownMoves_ = 0;
    // Set while CommitEdit / RollbackEdit move the focus, so that the editor
    // losing it then is not taken for the user leaving.
    bool closingEdit_ = false;
    float pointerY_ = -1.0f;
    // The last press landed on a fixed row or column.
    bool pressOnFixed_ = false;
};
