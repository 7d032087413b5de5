/*
 * Wraps a flex grid and its pointer highlight in a widget that loads and saves the selection
 * colour. Reading and writing handle that colour first and then call the derived grid's own hooks,
 * so both sides keep one order. Whenever the colour is set, the highlight is applied again.
 */
#include "console/recording/statisticsgrid.h"

#include "console/shared/propertybag.h"
#include "platform/flexgrid.h"
#include "util/twips.h"

#include <QResizeEvent>

namespace {

const QString keyBackColorSel = QStringLiteral("BackColorSel");

} // namespace

StatisticsGrid::StatisticsGrid(QWidget* parent, quint32 defaultBackColorSel, int gridHeightTwips)
    : QWidget(parent)
    , grid_(new FlexGrid(this))
    , highlight_(grid_)
    , defaultBackColorSel_(defaultBackColorSel)
    , gridHeightTwips_(gridHeightTwips)
{
    grid_->setObjectName(QStringLiteral("MSFlexGrid"));
}

bool StatisticsGrid::ClickedDataCell(int& row, int& col) const
{
    // On this exit row and col are left as the caller passed them.
    if (!highlight_.PointerOverCell())
        return false;
    row = grid_->Row();
    col = grid_->Col();
    return !highlight_.CellIsFixed(row, col);
}

StatisticsGrid::~StatisticsGrid() = default;

void StatisticsGrid::resizeEvent(QResizeEvent* event)
{
    // The height comes from the twips given at construction, whatever height the widget receives.
    grid_->setGeometry(0, 0, event->size().width(), PixelsFromTwips(gridHeightTwips_));
}

quint32 StatisticsGrid::BackColorSel() const
{
    return grid_->BackColorSel();
}

void StatisticsGrid::SetBackColorSel(quint32 color)
{
    grid_->SetBackColorSel(color);
    highlight_.HighlightCurrentCell();
    emit PropertyChanged(keyBackColorSel);
}

void StatisticsGrid::ReadProperties(const PropertyBag& bag)
{
    // Set on the grid directly, since SetBackColorSel would report the loaded value as a change.
    grid_->SetBackColorSel(ReadColorProperty(bag, keyBackColorSel, defaultBackColorSel_));
    highlight_.HighlightCurrentCell();
    ReadOwnProperties(bag);
}

void StatisticsGrid::WriteProperties(PropertyBag& bag) const
{
    // Entries from an earlier save would keep their old places.
    bag.Clear();
    bag.WriteProperty(keyBackColorSel, BackColorSel(), defaultBackColorSel_);
    WriteOwnProperties(bag);
}
