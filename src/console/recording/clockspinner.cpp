#include "console/recording/clockspinner.h"

#include <QWheelEvent>

ClockSpinner::ClockSpinner(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setInvertedAppearance(true);
    setRange(0, 0);
    setSingleStep(1);
    setPageStep(1);
    // A drag of the thumb moves the value only when it is let go, and then
    // by one step, as the arrows do.
    setTracking(false);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { emit Change(); });
    connect(this, &QAbstractSlider::actionTriggered, this, &ClockSpinner::OnAction);
}

void ClockSpinner::SetMin(int seconds)
{
    setRange(0, seconds);
}

void ClockSpinner::Step(int delta)
{
    setValue(value() + delta);
}

// The scroll bar's own steps run top-down; with the full time on top the
// arrows and the keys must run the other way.
void ClockSpinner::OnAction(int action)
{
    int delta = 0;
    switch (action) {
    case SliderSingleStepSub:
    case SliderPageStepSub:
        delta = +1;
        break;
    case SliderSingleStepAdd:
    case SliderPageStepAdd:
        delta = -1;
        break;
    case SliderMove:
        if (isSliderDown())
            return;
        delta = sliderPosition() > value() ? +1 : sliderPosition() < value() ? -1 : 0;
        break;
    default:
        return;
    }
    setSliderPosition(qBound(minimum(), value() + delta, maximum()));
}

void ClockSpinner::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
