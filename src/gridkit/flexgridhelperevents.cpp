#include "gridkit/flexgridhelper.h"

#include "gridkit/flexgridhelperscopes.h"
#include "util/gridhit.h"
#include "util/ui/errorbox.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

using kitscopes::RedrawPause;

namespace {

const QString kOwnerSelChange = QStringLiteral("FlexGridHelper:grdTarget_SelChange");

} // namespace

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
