#pragma once

#include "console/recording/playersgridhighlight.h"

#include <QString>
#include <QWidget>

class FlexGrid;
class PropertyBag;

// What the players and coaches grids share: the flex grid named
// "MSFlexGrid" with its pointer highlight, and the saved settings that
// start with the highlight colour "BackColorSel" and go on with the grid's
// own. Each grid reads its settings when its window creates it and writes
// them back in the same order, leaving out a value equal to its default.
class StatisticsGrid : public QWidget
{
    Q_OBJECT

public:
    ~StatisticsGrid() override;

    // The grid's own selection colour. A new one reaches the current cell at
    // once and the headers when the current cell next moves; the host is
    // told that the setting changed.
    quint32 BackColorSel() const;
    void SetBackColorSel(quint32 color);

    // Replaces the bag's content with "BackColorSel", then the grid's own
    // settings, leaving out defaults.
    void WriteProperties(PropertyBag& bag) const;

    FlexGrid* Grid() const { return grid_; }
    // Whether the last pointer move was over a result cell.
    bool PointerOverCell() const { return highlight_.PointerOverCell(); }

signals:
    // A saved setting set at run time; the host saves again.
    void PropertyChanged(const QString& name);

protected:
    // The flex grid keeps the control's width and its own height.
    StatisticsGrid(QWidget* parent, quint32 defaultBackColorSel, int gridHeightTwips);

    void resizeEvent(QResizeEvent* event) override;

    // "BackColorSel" into the grid, the highlight pass, then the grid's own settings.
    void ReadProperties(const PropertyBag& bag);
    virtual void ReadOwnProperties(const PropertyBag& bag) = 0;
    virtual void WriteOwnProperties(PropertyBag& bag) const = 0;

    // Whether a click landed on a data cell under the pointer: not on a
    // header, nor after the pointer left the cells. Gives the cell.
    bool ClickedDataCell(int& row, int& col) const;

    FlexGrid* grid_;
    GridCellHighlight highlight_;

private:
    quint32 defaultBackColorSel_;
    int gridHeightTwips_;
};
