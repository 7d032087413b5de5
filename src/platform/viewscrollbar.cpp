/*
 * Maps a range that may run downwards onto a QScrollBar, which always counts up from 0. The slider
 * holds the distance from min_ and value_ the caller's number; Direction gives the sign between
 * them. With Min 0 and Max -500 the slider runs 0 to 500, and position 120 means -120.
 */
#include "platform/viewscrollbar.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

ViewScrollBar::ViewScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setTracking(false);
    setRange(0, 0);
    connect(this, &QScrollBar::valueChanged, this, &ViewScrollBar::FromSlider);
}

void ViewScrollBar::SetMin(int value)
{
    min_ = value;
    ApplyRange();
}

void ViewScrollBar::SetMax(int value)
{
    max_ = value;
    ApplyRange();
}

void ViewScrollBar::ApplyRange()
{
    const int before = value_;
    // std::clamp needs its lower bound first, so the two ends are sorted.
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    {
        // Blocked so that the slider's intermediate values do not reach FromSlider; the block ends
        // before Change is emitted, or that signal would be lost too.
        const QSignalBlocker quiet(this);
        setRange(0, std::abs(max_ - min_));
        setValue((value_ - min_) * Direction());
    }
    if (value_ != before)
        emit Change();
}

void ViewScrollBar::SetValue(int value)
{
    const int clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (clamped == value_)
        return;
    value_ = clamped;
    {
        const QSignalBlocker quiet(this);
        setValue((value_ - min_) * Direction());
    }
    emit Change();
}

void ViewScrollBar::SetLargeChange(int value)
{
    setPageStep(value);
}

void ViewScrollBar::SetSmallChange(int value)
{
    setSingleStep(value);
}

void ViewScrollBar::FromSlider(int position)
{
    const int value = min_ + position * Direction();
    if (value == value_)
        return;
    value_ = value;
    emit Change();
}
