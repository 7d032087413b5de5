#include "platform/flexgrid.h"

#include "util/ui/errorbox.h"

#include <QMouseEvent>

#include <algorithm>

// ---- mouse ---------------------------------------------------------------------------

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
