#include "gridkit/flexgridhelper.h"

#include <QScopedValueRollback>

namespace {

// The editor reaches this far beyond the cell to the right and below.
constexpr float kEditorOverlap = 30.0f;

} // namespace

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
