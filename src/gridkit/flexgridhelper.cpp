#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelpereditors.h"
#include "platform/flexgrid.h"
#include "util/errors.h"
#include "util/ui/errorbox.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

const QString kSource = QStringLiteral("FlexGridHelper");
const QString kOwnerPaintCols = QStringLiteral("FlexGridHelper:PaintCols");
const QString kOwnerPaintRowsAlternating = QStringLiteral("FlexGridHelper:PaintRowsAlternating");
const QString kOwnerSelChange = QStringLiteral("FlexGridHelper:grdTarget_SelChange");
const QString kOwnerSort = QStringLiteral("FlexGridHelper:grdTarget_Sort");
const QString kOwnerSelNextCell = QStringLiteral("FlexGridHelper:grdTarget_SelNextCell");

constexpr quint32 kDefaultAlternativeColor1 = 0xC0FFFF;
constexpr quint32 kDefaultAlternativeColor2 = 0xC0FFC0;

// The editor reaches this far beyond the cell to the right and below.
constexpr float kEditorOverlap = 30.0f;

// Calling pauseRedraw twice under one name is a balanced suspension; doing the
// second call on scope exit keeps drawing from staying off after an error.
class RedrawPause
{
public:
    RedrawPause(FlexGridHelper& kit, const QString& owner)
        : kit_(kit), owner_(owner)
    {
        kit_.pauseRedraw(owner_);
    }
    ~RedrawPause() { kit_.pauseRedraw(owner_); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    FlexGridHelper& kit_;
    QString owner_;
};

// Counts the kit's own cell moves (see ownMoves_).
class OwnMoves
{
public:
    explicit OwnMoves(int& counter) : counter_(counter) { ++counter_; }
    ~OwnMoves() { --counter_; }
    OwnMoves(const OwnMoves&) = delete;
    OwnMoves& operator=(const OwnMoves&) = delete;

private:
    int& counter_;
};

// Truncating remainder, as the walk's group arithmetic expects.
int Remainder(int value, int divisor)
{
    return value % divisor;
}

} // namespace

FlexGridHelper::FlexGridHelper(QObject* parent)
    : QObject(parent)
{
}

FlexGridHelper::~FlexGridHelper() = default;

// ---- properties -------------------------------------------------------------

void FlexGridHelper::SetMovingGroupCount(int value)
{
    movingGroupCount_ = value < 2 ? 0 : value;
}

void FlexGridHelper::SetShowsCurrentMark(bool value)
{
    showsCurrentMark_ = value;
    if (grid_)
        EnterCellStep();
}

void FlexGridHelper::SetCurrentMark(const QString& value)
{
    currentMark_ = value;
    if (grid_)
        ShowCurrentMark();
}

void FlexGridHelper::SetBoldsCurrent(bool value)
{
    boldsCurrent_ = value;
    if (grid_)
        EnterCellStep();
}

void FlexGridHelper::SetUseAlternativeColors(bool value)
{
    useAlternativeColors_ = value;
    if (grid_)
        RefreshAlternativeColors();
}

void FlexGridHelper::SetShowsRowNumber(bool value)
{
    showsRowNumber_ = value;
    if (grid_)
        RefreshRowNumbers();
}

void FlexGridHelper::RefreshAlternativeColors()
{
    if (useAlternativeColors_)
        PaintRowsAlternating();
}

void FlexGridHelper::RefreshRowNumbers()
{
    if (showsRowNumber_)
        WriteRowNumber(-1);
}

void FlexGridHelper::SetRowNumberCol(int value)
{
    if (value < 0)
        RaiseInvalidArgument(kSource);
    rowNumberCol_ = value;
}

// ---- binding ----------------------------------------------------------------

void FlexGridHelper::Init(FlexGrid* target, QWidget* editControl)
{
    if (!target)
        RaiseInvalidArgument(kSource);
    grid_ = target;
    connect(target, &FlexGrid::Click, this, &FlexGridHelper::grdTarget_Click, Qt::DirectConnection);
    connect(target, &FlexGrid::DblClick, this, &FlexGridHelper::grdTarget_DblClick, Qt::DirectConnection);
    connect(target, &FlexGrid::KeyDown, this, &FlexGridHelper::grdTarget_KeyDown, Qt::DirectConnection);
    connect(target, &FlexGrid::KeyPress, this, &FlexGridHelper::grdTarget_KeyPress, Qt::DirectConnection);
    connect(target, &FlexGrid::EnterCell, this, &FlexGridHelper::grdTarget_EnterCell, Qt::DirectConnection);
    connect(target, &FlexGrid::SelChange, this, &FlexGridHelper::grdTarget_SelChange, Qt::DirectConnection);
    connect(target, &FlexGrid::MouseDown, this, &FlexGridHelper::grdTarget_MouseDown, Qt::DirectConnection);
    connect(target, &FlexGrid::Composition, this, &FlexGridHelper::grdTarget_Composition,
            Qt::DirectConnection);
    target->installEventFilter(this);
    if (editControl)
        SetEditorFromControl(-1, editControl);
    colEditors_.clear();
    colEditors_.resize(target->Cols());
    colStatuses_.assign(target->Cols(), std::nullopt);
    remembered_ = {target->Row(), target->Col(), target->RowSel(), target->ColSel()};
}

void FlexGridHelper::Term()
{
    auto termQuietly = [](IFlexGridHelperEditor* editor) {
        if (editor)
            IgnoreHandlerErrors([editor] { editor->Term(); });
    };
    termQuietly(defaultEditor_.get());
    for (const auto& editor : colEditors_)
        termQuietly(editor.get());
}

void FlexGridHelper::SetEditorFromControl(int colIndex, QWidget* editControl)
{
    std::unique_ptr<IFlexGridHelperEditor> editor;
    if (qobject_cast<QLineEdit*>(editControl))
        editor = std::make_unique<FlexGridHelperTextEditor>();
    else if (qobject_cast<QComboBox*>(editControl))
        editor = std::make_unique<FlexGridHelperComboEditor>();
    else
        RaiseInvalidArgument(kSource, QStringLiteral("エディタにできないコントロールです。"));
    editor->Init(this, editControl);
    if (colIndex < 0) {
        if (currentEditor_ == defaultEditor_.get())
            currentEditor_ = nullptr;
        defaultEditor_ = std::move(editor);
        return;
    }
    IgnoreHandlerErrors([&] {
        CheckColIndex(colIndex);
        auto& slot = colEditors_[colIndex];
        if (slot)
            slot->Term();
        if (currentEditor_ == slot.get())
            currentEditor_ = nullptr;
        slot = std::move(editor);
    });
}

void FlexGridHelper::SetColStatuses(int colIndex, const QStringList& statuses)
{
    CheckColIndex(colIndex);
    colStatuses_[colIndex] = statuses;
}

void FlexGridHelper::CheckColIndex(int col) const
{
    if (col < 0 || col >= static_cast<int>(colStatuses_.size()))
        RaiseOutOfRange(kSource);
}

IFlexGridHelperEditor* FlexGridHelper::EditorFor(int col) const
{
    CheckColIndex(col);
    if (colEditors_[col])
        return colEditors_[col].get();
    return defaultEditor_.get();
}

// ---- grid event handlers -------------------------------------------------------

// A press on a header selects a whole column or row, whose first cell is
// current: a mark cycled there would change a row the scorer never clicked.
void FlexGridHelper::grdTarget_Click()
{
    GuardHandler([this] {
        if (SortIfHeaderClicked())
            return;
        if (IsCyclingCol() && !pressOnFixed_)
            CycleCellValue();
    });
}

void FlexGridHelper::grdTarget_DblClick()
{
    GuardHandler([this] {
        if (IsCyclingCol()) {
            if (!pressOnFixed_)
                CycleCellValue();
        } else {
            BeginEdit(0);
        }
    });
}

void FlexGridHelper::grdTarget_KeyDown(int& keyCode, int shift)
{
    GuardHandler([&] {
        switch (keyCode) {
        case FlexKey::F2:
            keyCode = 0;
            BeginEdit(0);
            break;
        case FlexKey::Delete:
            keyCode = 0;
            ClearSelectedCells();
            break;
        case FlexKey::Return:
            keyCode = 0;
            grdTarget_SelNextCell(-1, -1, shift == FlexKey::ShiftMask);
            break;
        default:
            break;
        }
    });
}

// The window's shortcuts (F2 is a page key there) must not take the keys
// the grid's KeyDown handler acts on.
bool FlexGridHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_F2:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FlexGridHelper::grdTarget_KeyPress(int& keyAscii)
{
    GuardHandler([&] {
        if (keyAscii >= 0 && keyAscii <= 31)
            return;
        if (keyAscii == FlexKey::Space && IsCyclingCol())
            CycleCellValue();
        else
            BeginEdit(static_cast<qint16>(keyAscii));
    });
}

void FlexGridHelper::grdTarget_EnterCell()
{
    if (ownMoves_ > 0)
        return;
    GuardHandler([this] { EnterCellStep(); });
}

void FlexGridHelper::grdTarget_SelChange()
{
    if (ownMoves_ > 0)
        return;
    GuardHandler([this] { SelChangeStep(); });
}

void FlexGridHelper::grdTarget_MouseDown(int, int, float x, float y)
{
    pointerY_ = y;
    pressOnFixed_ = GetRowAtY(*grid_, y) < grid_->FixedRows() || GetColAtX(*grid_, x) < grid_->FixedCols();
}

// A composition typed into a cell opens the editor and goes on in it, so a
// Japanese name can be typed straight into the grid.
void FlexGridHelper::grdTarget_Composition(QInputMethodEvent* event)
{
    GuardHandler([&] {
        if (!editOpen_)
            BeginEdit(0);
        if (editOpen_ && currentEditor_ && currentEditor_->InputWidget())
            QCoreApplication::sendEvent(currentEditor_->InputWidget(), event);
    });
}

void FlexGridHelper::EnterCellStep()
{
    // Read the entered cell first: taking the bold off puts the old
    // selection back on the grid.
    const int row = grid_->Row(), col = grid_->Col();
    ClearCurrentMark();
    UnboldCurrentRow();
    remembered_ = {row, col, row, col};
    ShowCurrentMark();
    BoldCurrentRow();
}

void FlexGridHelper::SelChangeStep()
{
    RedrawPause pause(*this, kOwnerSelChange);
    remembered_.top = std::min(grid_->Row(), grid_->RowSel());
    remembered_.bottom = std::max(grid_->Row(), grid_->RowSel());
    remembered_.left = std::min(grid_->Col(), grid_->ColSel());
    remembered_.right = std::max(grid_->Col(), grid_->ColSel());
    RestoreSelection();
}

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

// ---- editing ------------------------------------------------------------------------

void FlexGridHelper::BeginEdit(qint16 keyAscii)
{
    if (IsLockedCell())
        return;
    editRow_ = grid_->Row();
    editCol_ = grid_->Col();
    IFlexGridHelperEditor* editor = EditorFor(editCol_);
    if (!editor)
        return;
    currentEditor_ = editor;
    const float left = float(grid_->Left() + grid_->CellLeft());
    const float top = float(grid_->Top() + grid_->CellTop());
    const float width = float(grid_->CellWidth()) + kEditorOverlap;
    const float height = float(grid_->CellHeight()) + kEditorOverlap;
    editor->Show(grid_->Text(), keyAscii, left, top, width, height);
    editOpen_ = true;
}

void FlexGridHelper::CommitEdit(const QString& text, bool nexts)
{
    if (!editOpen_ || closingEdit_)
        return;
    bool changed = false;
    {
        const QScopedValueRollback<bool> closing(closingEdit_, true);
        changed = text != grid_->TextMatrix(editRow_, editCol_);
        if (changed) {
            SetCurrent(editRow_, editCol_);
            grid_->SetText(text);
            isDirty_ = true;
        }
        RaiseChange();
        if (changed && !nexts)
            RestoreSelection();
        if (nexts)
            grid_->SetFocus();
        if (currentEditor_)
            currentEditor_->Hide();
        editOpen_ = false;
    }
    if (nexts)
        grdTarget_SelNextCell(editRow_, editCol_, false);
}

void FlexGridHelper::RollbackEdit(bool hasFocus)
{
    if (!editOpen_ || closingEdit_)
        return;
    const QScopedValueRollback<bool> closing(closingEdit_, true);
    if (hasFocus)
        grid_->SetFocus();
    if (currentEditor_)
        currentEditor_->Hide();
    editOpen_ = false;
}

// ---- moving on ------------------------------------------------------------------------

void FlexGridHelper::grdTarget_SelNextCell(int row, int col, bool backwards)
{
    const int R = grid_->Rows(), C = grid_->Cols();
    const int FR = grid_->FixedRows(), FC = grid_->FixedCols();
    const int G = movingGroupCount_;
    const bool alongRows = nextDirectionToRight_;
    int r = row < 0 ? grid_->Row() : row;
    int c = col < 0 ? grid_->Col() : col;
    const int startRow = r, startCol = c;
    if (R <= FR || C <= FC)
        return;
    {
        RedrawPause pause(*this, kOwnerSelNextCell);
        // Every cell the walk can reach is reached within R * C steps; a
        // walk that has not stopped by then only repeats locked cells.
        for (int steps = 0;; ++steps) {
            if (steps > R * C) {
                r = startRow;
                c = startCol;
                SetCurrent(r, c);
                break;
            }
            if (alongRows && !backwards) {
                ++c;
                if (G == 0) {
                    if (c >= C)
                        c = FC, ++r;
                } else if (Remainder(c - FC, G) == 0) {
                    c -= G, ++r;
                }
            } else if (alongRows) {
                --c;
                if (G == 0) {
                    if (c < FC)
                        c = C - 1, --r;
                } else if (Remainder(c - FC + 1, G) == 0) {
                    c += G, --r;
                }
            } else if (!backwards) {
                ++r;
                if (G == 0) {
                    if (r >= R)
                        r = FR, ++c;
                } else if (Remainder(r - FR, G) == 0) {
                    r -= G, ++c;
                }
            } else {
                --r;
                if (G == 0) {
                    if (r < FR)
                        r = R - 1, --c;
                } else if (Remainder(r - FR + 1, G) == 0) {
                    r += G, --c;
                }
            }

            if (r >= R) {
                r = FR;
                if (alongRows && G >= 2 && c < C - 1)
                    c += G;
            } else if (r < FR) {
                r = R - 1;
                if (alongRows && G >= 2 && c > FC)
                    c -= G;
            }
            if (c >= C) {
                c = FC;
                if (!alongRows && G >= 2 && r < R - 1)
                    r += G;
            } else if (c < FC) {
                c = C - 1;
                if (!alongRows && G >= 2 && r > FR)
                    r -= G;
            }
            if (r >= R)
                r = FR;
            else if (r < FR)
                r = R - 1;

            SetCurrent(r, c);
            if (!IsLockedCell() || (r == startRow && c == startCol))
                break;
        }
        EnterCellStep();
        SelChangeStep();
    }
    if (!allowContinuousEditing_)
        return;
    // Let the window catch up once; a handler that runs meanwhile may have
    // opened an edit of its own, which is left alone.
    const QPointer<FlexGridHelper> self(this);
    QCoreApplication::processEvents();
    if (self && grid_ && !editOpen_)
        BeginEdit(0);
}

void FlexGridHelper::MoveFirst()
{
    grdTarget_SelNextCell(grid_->Rows() - 1, grid_->Cols() - 1, false);
}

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

// ---- painting -------------------------------------------------------------------------

void FlexGridHelper::pauseRedraw(const QString& ownerName)
{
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
    col = std::max(col, 0);
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r)
        grid_->SetTextMatrix(r, col, QString::number(r - grid_->FixedRows()));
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

// ---- selection operations --------------------------------------------------------------

void FlexGridHelper::CopySelection()
{
    RestoreSelection();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid_->Clip());
}

void FlexGridHelper::CopyAllCells()
{
    SelectBlock(0, 0, grid_->Rows() - 1, grid_->Cols() - 1);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid_->Clip());
    RestoreSelection();
}

void FlexGridHelper::PasteText()
{
    const QString text = QGuiApplication::clipboard()->text();
    const QString lineEnd = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\r");
    QStringList lines = text.split(lineEnd);
    // Copied text usually ends with a line end; it adds no row.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    int lastRow = remembered_.top, lastCol = remembered_.left;
    for (int k = 0; k < lines.size() && remembered_.top + k < grid_->Rows(); ++k) {
        const QStringList fields = lines[k].split(QLatin1Char('\t'));
        for (int m = 0; m < fields.size() && remembered_.left + m < grid_->Cols(); ++m) {
            const int r = remembered_.top + k, c = remembered_.left + m;
            SetCurrent(r, c);
            if (!IsLockedCell())
                grid_->SetText(fields[m]);
            lastRow = std::max(lastRow, r);
            lastCol = std::max(lastCol, c);
        }
    }
    remembered_.bottom = std::max(remembered_.bottom, lastRow);
    remembered_.right = std::max(remembered_.right, lastCol);
    RestoreSelection();
}

void FlexGridHelper::FillDown()
{
    const Block b = remembered_;
    for (int r = b.top; r <= b.bottom; ++r) {
        const int source = b.top == b.bottom ? r - 1 : b.top;
        if (source == r)
            continue;
        for (int c = b.left; c <= b.right; ++c) {
            SetCurrent(r, c);
            if (!IsLockedCell())
                grid_->SetText(grid_->TextMatrix(source, c));
        }
    }
    RestoreSelection();
}

void FlexGridHelper::FillRight()
{
    const Block b = remembered_;
    for (int c = b.left; c <= b.right; ++c) {
        const int source = b.left == b.right ? c - 1 : b.left;
        if (source == c)
            continue;
        for (int r = b.top; r <= b.bottom; ++r) {
            SetCurrent(r, c);
            if (!IsLockedCell())
                grid_->SetText(grid_->TextMatrix(r, source));
        }
    }
    RestoreSelection();
}
