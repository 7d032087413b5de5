#pragma once

#include "util/ui/colourcode.h"

#include <QFont>
#include <QVector>
#include <QWidget>

class PropertyBag;

// One numbered cell of a foul gauge: a child window filled with a colour,
// its number centred in it.
class FoulGaugeCell : public QWidget
{
    Q_OBJECT

public:
    FoulGaugeCell(int number, QWidget* parent);

    int Number() const { return number_; }
    quint32 BackColor() const { return backColor_; }
    void SetBackColor(quint32 color);
    quint32 ForeColor() const { return foreColor_; }
    void SetForeColor(quint32 color);
    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

    // How many times the cell was painted; tests see which cells were redrawn.
    int PaintCount() const { return paintCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    quint32 backColor_ = 0;
    quint32 foreColor_ = 0;
    int borderStyle_ = 0;
    int paintCount_ = 0;
};

// A vertical bar of Max numbered cells, 1 at the bottom, the lowest Value of
// them filled: one team's fouls in the current period. It knows nothing of
// the game. Colours are 32-bit codes, red in the low byte; the top bit names
// a system colour.
class FoulGauge : public QWidget
{
    Q_OBJECT

public:
    static constexpr quint32 DefaultBackColor = ColourCode::WindowBackground;
    static constexpr quint32 DefaultFillColor = ColourCode::Red;
    static constexpr quint32 DefaultForeColor = ColourCode::WindowText;
    static constexpr int DefaultBorderStyle = 1;
    static constexpr int DefaultMax = 7;
    static constexpr int DefaultValue = 4;
    // Up to this many cells each is a child of its own. Beyond it a cell is
    // thinner than its border and narrower than its number: the gauge then
    // shows only the level, the lowest Value of Max bands filled, as one bar
    // it paints itself, so any limit costs the same.
    static constexpr int MaxShownCells = 99;

    // Without saved settings the gauge takes BorderStyle 1, Max 7 and Value 4.
    // With them, it reads BackColor, FillColor, ForeColor, Font, BorderStyle,
    // Max and Value in that order, a missing one taking its default. The font's
    // default is the parent's font.
    explicit FoulGauge(QWidget* parent = nullptr, const PropertyBag* saved = nullptr);

    quint32 BackColor() const { return backColor_; }
    void SetBackColor(quint32 color);
    quint32 FillColor() const { return fillColor_; }
    void SetFillColor(quint32 color);
    quint32 ForeColor() const { return foreColor_; }
    void SetForeColor(quint32 color);
    QFont Font() const { return font(); }
    // Always reapplied to every cell, even when unchanged.
    void SetFont(const QFont& font);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    int Max() const { return max_; }
    // Refused with error 5 below 1 or below Value; nothing changes then.
    void SetMax(int n);
    int Value() const { return value_; }
    // Refused with error 5 when negative. Above Max it fills every cell.
    void SetValue(int v);

    // A new limit and count in one step that a lower limit cannot refuse:
    // the count is emptied first when the limit drops below it. A limit
    // below 1 or a negative count is refused with error 5, changing nothing.
    void SetMaxAndValue(int max, int value);

    // Replaces the bag's content with the settings in their reading order,
    // leaving out defaults.
    void WriteProperties(PropertyBag& bag) const;

    // Cell k, 1 to Max(); null outside, and for every cell while the gauge
    // shows its level as one bar.
    FoulGaugeCell* Cell(int k) const;
    // True while Max is above MaxShownCells.
    bool ShowsBar() const { return max_ > MaxShownCells; }

signals:
    // A setting changed; the host writes its saved settings again.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ReadProperties(const PropertyBag& bag);
    void LayOutCells();
    void FillCells();
    // The cells that are children now: Max of them, or none for the bar.
    int ShownCells() const { return ShowsBar() ? 0 : max_; }
    QFont DefaultFont() const;

    quint32 backColor_ = DefaultBackColor;
    quint32 fillColor_ = DefaultFillColor;
    quint32 foreColor_ = DefaultForeColor;
    int borderStyle_ = 0;
    int max_ = 0;
    int value_ = 0;
    // cells_[0] is cell 1, which always exists.
    QVector<FoulGaugeCell*> cells_;
};
