#pragma once

#include <QScrollBar>

// A scroll bar whose minimum may lie above its maximum, as the preview's
// bars run from 0 down to a negative value: the thumb at the top or left
// stands for Min, at the bottom or right for Max. Change follows completed
// value changes only (an arrow, a click in the track, the thumb let go) and
// the program's own changes of the value.
class ViewScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ViewScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int LargeChange() const { return pageStep(); }
    int SmallChange() const { return singleStep(); }
    // A range change keeps the value within it.
    void SetMin(int value);
    void SetMax(int value);
    void SetValue(int value);
    void SetLargeChange(int value);
    void SetSmallChange(int value);

signals:
    void Change();

private:
    int Direction() const { return max_ >= min_ ? 1 : -1; }
    void ApplyRange();
    void FromSlider(int position);

    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
};
