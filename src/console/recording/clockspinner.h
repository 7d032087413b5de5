#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a clock spinner: its value is the seconds
// left, the top end is the full time and the bottom end 0, so the upper arrow
// adds a second and the lower arrow takes one away (page steps alike). Every
// value change, by code or by the scorer, raises Change synchronously; the
// mouse wheel does nothing, so the clock never moves unnoticed.
class ClockSpinner : public QScrollBar
{
    Q_OBJECT

public:
    explicit ClockSpinner(QWidget* parent = nullptr);

    // The full time (the top end); the bottom end is always 0.
    int Min() const { return maximum(); }
    void SetMin(int seconds);
    int Max() const { return minimum(); }
    int Value() const { return value(); }
    void SetValue(int seconds) { setValue(seconds); }
    // One step as the arrows make it (+1 up, -1 down), within the range.
    void StepUp() { Step(+1); }
    void StepDown() { Step(-1); }

signals:
    void Change();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void Step(int delta);
    void OnAction(int action);
};
