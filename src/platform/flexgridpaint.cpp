#include "platform/flexgrid.h"

#include "util/ui/errorbox.h"

#include <QPainter>

#include <vector>

namespace {

bool IsFixedCell(int row, int col, int fixedRows, int fixedCols)
{
    return row < fixedRows || col < fixedCols;
}

} // namespace

// ---- painting -------------------------------------------------------------------

QColor FlexGrid::PaintedBackColor(int row, int col) const
{
    const Cell& cell = CellAt(row, col);
    if (IsFixedCell(row, col, fixedRows_, fixedCols_))
        return ColourFromCode(cell.back ? cell.back : backColorFixed_, palette());
    const bool highlighted = highLight_ == FlexHighLight::Always
        || (highLight_ == FlexHighLight::WithFocus && hasFocus());
    const bool current = row == sel_.row && col == sel_.col;
    if (highlighted && !current && InBlock(row, col))
        return ColourFromCode(backColorSel_, palette());
    return ColourFromCode(cell.back ? cell.back : backColor_, palette());
}

void FlexGrid::PaintCell(QPainter& painter, int row, int col, const QRect& rect) const
{
    const Cell& cell = CellAt(row, col);
    const bool fixed = IsFixedCell(row, col, fixedRows_, fixedCols_);
    painter.fillRect(rect, PaintedBackColor(row, col));

    const bool selected = !fixed && PaintedBackColor(row, col) == ColourFromCode(backColorSel_, palette())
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
        painter.setPen(ColourFromCode(fore, palette()));
        painter.save();
        painter.setClipRect(rect);
        painter.drawText(rect.adjusted(2, 1, -2, -1), int(flags), cell.text);
        painter.restore();
    }

    const int style = fixed ? gridLinesFixed_ : gridLines_;
    const QColor line = ColourFromCode(fixed ? gridColorFixed_ : gridColor_, palette());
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
        painter.fillRect(area, ColourFromCode(backColorBkg_, palette()));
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
                QPen pen(ColourFromCode(foreColor_, palette()));
                pen.setStyle(Qt::DotLine);
                painter.setPen(pen);
                painter.drawRect(current.adjusted(1, 1, -2, -2));
            }
        }
    }, [this] {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), ColourFromCode(backColorBkg_, palette()));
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
