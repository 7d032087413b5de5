/*
 * Copies, pastes and fills cells around the block held in remembered_. The grid is read and
 * written through its current cell and selection, so the operations move these about and call
 * RestoreSelection, a plain copy before reading and the others at the end. Pasting and filling
 * skip locked cells without shifting the values meant for later cells.
 */
#include "gridkit/flexgridhelper.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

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
    // The block starts at 0, 0, so fixed rows and columns are copied too.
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
    // What would fall past the grid's edge is dropped. Two lines of three fields pasted at row 4,
    // column 2 go to rows 4 to 5 and columns 2 to 4.
    for (int k = 0; k < lines.size() && remembered_.top + k < grid_->Rows(); ++k) {
        const QStringList fields = lines[k].split(QLatin1Char('\t'));
        for (int m = 0; m < fields.size() && remembered_.left + m < grid_->Cols(); ++m) {
            const int r = remembered_.top + k, c = remembered_.left + m;
            // IsLockedCell and SetText take no position, so the target has to be current first.
            SetCurrent(r, c);
            if (!IsLockedCell())
                grid_->SetText(fields[m]);
            lastRow = std::max(lastRow, r);
            lastCol = std::max(lastCol, c);
        }
    }
    // The selection grows to cover the pasted area, locked cells included, and never shrinks.
    remembered_.bottom = std::max(remembered_.bottom, lastRow);
    remembered_.right = std::max(remembered_.right, lastCol);
    RestoreSelection();
}

void FlexGridHelper::FillDown()
{
    const Block b = remembered_;
    for (int r = b.top; r <= b.bottom; ++r) {
        // Several rows copy their top row down, so rows 3 to 5 put row 3 into 4 and 5. A single
        // row 3 takes its text from row 2.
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
        // The same rule by columns: a single column copies its left neighbour.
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
