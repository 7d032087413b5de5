#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelpereditors.h"
#include "util/errors.h"
#include "util/ui/errorbox.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace {

const QString kSource = QStringLiteral("FlexGridHelper");

} // namespace

FlexGridHelper::FlexGridHelper(QObject* parent)
    : QObject(parent)
{
}

FlexGridHelper::~FlexGridHelper() = default;

// ---- properties -------------------------------------------------------------

void FlexGridHelper::SetMovingGroupCount(int value)
{
    // The walk takes 0 as no grouping, so 1, 0 and negative values are all stored as 0.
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
    // Rejecting negatives keeps -1 free as the initial value, which means that no column was
    // chosen.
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
    // The connections must be direct: handlers change keyCode and keyAscii through references and
    // use the composition event's pointer, which a queued call would reach too late.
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
    // This drops column editors set before, so per-column setup has to follow Init.
    colEditors_.clear();
    colEditors_.resize(target->Cols());
    colStatuses_.assign(target->Cols(), std::nullopt);
    remembered_ = {target->Row(), target->Col(), target->RowSel(), target->ColSel()};
}

// Each editor is ended under its own guard, so one that fails does not keep the others from being
// ended. The kit still owns them afterwards.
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
        // currentEditor_ does not own its editor, so it is cleared before the assignment below
        // destroys that editor.
        if (currentEditor_ == defaultEditor_.get())
            currentEditor_ = nullptr;
        defaultEditor_ = std::move(editor);
        return;
    }
    // Unlike a wrong control, a column outside the tables is passed over quietly: CheckColIndex
    // raises, the error is ignored and the new editor is discarded.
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

// An empty list still makes the column a cycling one: double-click and Space then change nothing
// and open no editor.
void FlexGridHelper::SetColStatuses(int colIndex, const QStringList& statuses)
{
    CheckColIndex(colIndex);
    colStatuses_[colIndex] = statuses;
}

// Init gives both column tables the same size, so checking one covers both. Before Init they are
// empty and every index raises.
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
