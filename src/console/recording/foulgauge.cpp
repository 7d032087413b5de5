/*
 * Shows a count as a column of numbered cells filled from the bottom, or as one plain bar when Max
 * is above MaxShownCells. The gauge holds the colours, font, border, Max and Value; its setters
 * pass a change on to the cells concerned and then emit PropertyChanged with the property's key.
 * The cells only store what they are given and paint it. Cell 1 is made in the constructor and
 * stays for the gauge's whole life, while Max decides how many cells follow it.
 */
#include "console/recording/foulgauge.h"

#include "console/shared/propertybag.h"
#include "platform/surfacepainter.h"
#include "util/errors.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionFrame>

namespace {

const QString source = QStringLiteral("FoulGauge");

// These keys name the properties both in saved bags and in PropertyChanged, so changing one
// affects bags already saved as well as listeners that compare the name.
const QString keyBackColor = QStringLiteral("BackColor");
const QString keyFillColor = QStringLiteral("FillColor");
const QString keyForeColor = QStringLiteral("ForeColor");
const QString keyFont = QStringLiteral("Font");
const QString keyBorderStyle = QStringLiteral("BorderStyle");
const QString keyMax = QStringLiteral("Max");
const QString keyValue = QStringLiteral("Value");

} // namespace

FoulGaugeCell::FoulGaugeCell(int number, QWidget* parent)
    : QWidget(parent)
    , number_(number)
{
    setObjectName(QStringLiteral("picCell_%1").arg(number));
    // Tells Qt not to erase the background first, so paintEvent has to fill the whole rectangle
    // itself before it draws anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FoulGaugeCell::SetBackColor(quint32 color)
{
    backColor_ = color;
    update();
}

void FoulGaugeCell::SetForeColor(quint32 color)
{
    foreColor_ = color;
    update();
}

void FoulGaugeCell::SetFont(const QFont& font)
{
    setFont(font);
    update();
}

void FoulGaugeCell::SetBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void FoulGaugeCell::paintEvent(QPaintEvent*)
{
    ++paintCount_;
    QPainter painter(this);
    painter.fillRect(rect(), SurfaceColor(backColor_));
    QRect inner = rect();
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline drawn with drawRect reaches one pixel past the rectangle's width and
        // height. Taking 1 off both keeps the right and bottom lines inside the cell.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    // Centred by measured text, as the cell's font lays it out.
    const QString text = QString::number(number_);
    const QFontMetrics metrics(font());
    const int x = inner.left() + (inner.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = inner.top() + (inner.height() - metrics.height()) / 2;
    painter.setPen(SurfaceColor(foreColor_));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

FoulGauge::FoulGauge(QWidget* parent, const PropertyBag* saved)
    : QWidget(parent)
{
    // Has to exist before any settings are applied, because ReadProperties and LayOutCells use
    // cells_.first() without a check.
    cells_.append(new FoulGaugeCell(1, this));
    cells_.first()->SetBackColor(backColor_);
    cells_.first()->SetForeColor(foreColor_);
    cells_.first()->SetFont(font());
    if (saved) {
        ReadProperties(*saved);
    } else {
        SetBorderStyle(DefaultBorderStyle);
        SetMax(DefaultMax);
        SetValue(DefaultValue);
    }
}

QFont FoulGauge::DefaultFont() const
{
    return parentWidget() ? parentWidget()->font() : QWidget::font();
}

// The order matters. Colours, font and border come before Max, because SetMax copies them into the
// cells it makes, and Value comes last, so that it fills cells that already exist. A font entry
// that cannot be converted to a QFont gives way to the parent's font.
void FoulGauge::ReadProperties(const PropertyBag& bag)
{
    SetBackColor(ReadColorProperty(bag, keyBackColor, DefaultBackColor));
    SetFillColor(ReadColorProperty(bag, keyFillColor, DefaultFillColor));
    SetForeColor(ReadColorProperty(bag, keyForeColor, DefaultForeColor));
    const QVariant font = bag.ReadProperty(keyFont);
    SetFont(font.canConvert<QFont>() ? font.value<QFont>() : DefaultFont());
    // No cell beyond the first exists yet; Max hands the border to each cell.
    borderStyle_ = bag.ReadProperty(keyBorderStyle, DefaultBorderStyle).toInt();
    cells_.first()->SetBorderStyle(borderStyle_);
    SetMax(bag.ReadProperty(keyMax, DefaultMax).toInt());
    SetValue(bag.ReadProperty(keyValue, DefaultValue).toInt());
}

void FoulGauge::WriteProperties(PropertyBag& bag) const
{
    // Entries from an earlier save would keep their old places.
    bag.Clear();
    bag.WriteProperty(keyBackColor, backColor_, DefaultBackColor);
    bag.WriteProperty(keyFillColor, fillColor_, DefaultFillColor);
    bag.WriteProperty(keyForeColor, foreColor_, DefaultForeColor);
    bag.WriteProperty(keyFont, Font(), DefaultFont());
    bag.WriteProperty(keyBorderStyle, borderStyle_, DefaultBorderStyle);
    bag.WriteProperty(keyMax, max_, DefaultMax);
    bag.WriteProperty(keyValue, value_, DefaultValue);
}

void FoulGauge::SetBackColor(quint32 color)
{
    if (color == backColor_)
        return;
    // Only the empty cells show the background colour: with Value 2 and five cells shown, these
    // are cells 3 to 5. Cell k is stored at index k - 1.
    for (int k = value_ + 1; k <= ShownCells(); ++k)
        cells_[k - 1]->SetBackColor(color);
    backColor_ = color;
    update();
    emit PropertyChanged(keyBackColor);
}

void FoulGauge::SetFillColor(quint32 color)
{
    if (color == fillColor_)
        return;
    // SetValue sets no upper limit, so Value can exceed the number of cells and the smaller of the
    // two ends the loop.
    for (int k = 1; k <= qMin(value_, ShownCells()); ++k)
        cells_[k - 1]->SetBackColor(color);
    fillColor_ = color;
    if (ShowsBar())
        update();
    emit PropertyChanged(keyFillColor);
}

void FoulGauge::SetForeColor(quint32 color)
{
    if (color == foreColor_)
        return;
    for (int k = 1; k <= ShownCells(); ++k)
        cells_[k - 1]->SetForeColor(color);
    foreColor_ = color;
    emit PropertyChanged(keyForeColor);
}

void FoulGauge::SetFont(const QFont& font)
{
    for (int k = 1; k <= ShownCells(); ++k)
        cells_[k - 1]->SetFont(font);
    setFont(font);
    emit PropertyChanged(keyFont);
}

void FoulGauge::SetBorderStyle(int style)
{
    if (style == borderStyle_)
        return;
    for (int k = 1; k <= ShownCells(); ++k)
        cells_[k - 1]->SetBorderStyle(style);
    borderStyle_ = style;
    if (ShowsBar())
        update();
    emit PropertyChanged(keyBorderStyle);
}

void FoulGauge::SetMax(int n)
{
    if (n == max_)
        return;
    // Max may not drop below the present Value. SetMaxAndValue is the way to lower both in one
    // call.
    if (n < 1 || n < value_)
        RaiseInvalidArgument(source, QStringLiteral("Max"));
    if (n <= MaxShownCells) {
        // Leaving the bar, every cell is made again and shows the level the
        // bar showed; otherwise only the new cells are, and they start empty.
        const bool fromBar = ShowsBar();
        for (int k = ShownCells() + 1; k <= n; ++k) {
            if (k > cells_.size())
                cells_.append(new FoulGaugeCell(k, this));
            FoulGaugeCell* cell = cells_[k - 1];
            cell->SetBackColor(fromBar && k <= value_ ? fillColor_ : backColor_);
            cell->SetBorderStyle(borderStyle_);
            cell->SetFont(Font());
            cell->SetForeColor(foreColor_);
            // A child added to a visible parent stays hidden until it is shown, and cell 1 was
            // hidden while the bar was up.
            cell->show();
        }
    }
    // Cell 1 stays, hidden under the bar.
    while (cells_.size() > (n <= MaxShownCells ? n : 1))
        delete cells_.takeLast();
    // Stored only now, because ShownCells and ShowsBar had to describe the old maximum while the
    // cells were being made.
    max_ = n;
    LayOutCells();
    update();
    emit PropertyChanged(keyMax);
}

void FoulGauge::SetValue(int v)
{
    if (v == value_)
        return;
    if (v < 0)
        RaiseInvalidArgument(source, QStringLiteral("Value"));
    value_ = v;
    FillCells();
    emit PropertyChanged(keyValue);
}

void FoulGauge::SetMaxAndValue(int max, int value)
{
    // Refused before the count is emptied, so a refusal changes nothing.
    if (max < 1)
        RaiseInvalidArgument(source, QStringLiteral("Max"));
    if (value < 0)
        RaiseInvalidArgument(source, QStringLiteral("Value"));
    // SetMax would refuse a maximum below the present Value. From Max 5 and Value 5, a call with 3
    // and 2 goes to Value 0, then Max 3, then Value 2, and emits PropertyChanged at each step.
    if (max < value_)
        SetValue(0);
    SetMax(max);
    SetValue(value);
}

void FoulGauge::FillCells()
{
    for (int k = 1; k <= ShownCells(); ++k) {
        FoulGaugeCell* cell = cells_[k - 1];
        cell->SetBackColor(k <= value_ ? fillColor_ : backColor_);
        // Each cell shows its new colour at once, not at the next event loop pass.
        cell->repaint();
    }
    if (ShowsBar())
        repaint();
}

FoulGaugeCell* FoulGauge::Cell(int k) const
{
    // Cells are numbered from 1. With five cells shown, 0 and 6 give null, and while the bar is up
    // every number does.
    return k >= 1 && k <= (ShowsBar() ? 0 : qMax(max_, 1)) ? cells_[k - 1] : nullptr;
}

void FoulGauge::LayOutCells()
{
    if (ShowsBar()) {
        cells_.first()->hide();
        return;
    }
    if (max_ < 1)
        return;
    // Cell k covers the band from k-1 to k of a scale rising from the bottom
    // edge; the edges are rounded so the bands share the height with no gap.
    const int h = height();
    // With a height of 100 and Max 3, cell 1 runs from 66 to 100, cell 2 from 33 to 66 and cell 3
    // from 0 to 33. The heights are 34, 33 and 33, and each edge is shared.
    for (int k = 1; k <= max_; ++k) {
        const int top = h * (max_ - k) / max_;
        const int bottom = h * (max_ - k + 1) / max_;
        cells_[k - 1]->setGeometry(0, top, width(), bottom - top);
    }
}

void FoulGauge::resizeEvent(QResizeEvent*)
{
    LayOutCells();
}

void FoulGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SurfaceColor(backColor_));
    if (!ShowsBar())
        return;
    // The filled cells' bands as the cells would be laid out: cell k's top
    // edge lies at height * (Max - k) / Max.
    const qint64 filled = qMin(value_, max_);
    // The product is taken in 64 bits because height times a large Max can overflow an int. For a
    // bar 400 high with Max 200 and Value 50, top is 400 * 150 / 200 = 300, so the lowest 100
    // pixels are filled. Limiting filled to Max keeps top from going negative.
    const int top = int(qint64(height()) * (max_ - filled) / max_);
    painter.fillRect(QRect(0, top, width(), height() - top), SurfaceColor(fillColor_));
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
