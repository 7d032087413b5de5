/*
 * Turns a Surface's drawing calls into QPainter calls on an image or a printer. Construction works
 * out the dots per inch, starts the painter and measures the first font; after that each drawing
 * override takes positions in device dots and paints at once. Pens, brushes and font metrics come
 * from caches, while the pen, brush and font last set stay on the painter from one call to the
 * next. EndDoc closes the painter, by a direct call or from the destructor.
 */
#include "platform/surfacepainter.h"

#include "util/errors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPicture>
#include <QPrinter>

#include <cmath>

namespace {

double DpiOf(const QImage& image, bool across)
{
    // An image with no recorded resolution counts as 96 dots per inch. The stored value is a whole
    // number, so 3780 dots per metre come back as 3780 * 0.0254 = 96.012.
    const int perMetre = across ? image.dotsPerMeterX() : image.dotsPerMeterY();
    return perMetre > 0 ? perMetre * 0.0254 : 96.0;
}

} // namespace

QImage NewSurfacePicture(double widthCm, double heightCm)
{
    constexpr double DotsPerInch = 96.0;
    // Rounds to the nearest dot: 21 cm is 21 / 2.54 * 96 = 793.7, so 794 dots.
    QImage picture(int(std::lround(widthCm / 2.54 * DotsPerInch)), int(std::lround(heightCm / 2.54 * DotsPerInch)),
                   QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(DotsPerInch / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // A new QImage has uninitialised pixels; without the fill they would show wherever nothing is
    // drawn.
    picture.fill(Qt::white);
    return picture;
}

PainterSurface::PainterSurface(QImage& image)
    : PainterSurface(image, nullptr, DpiOf(image, true), DpiOf(image, false))
{
}

PainterSurface::PainterSurface(QPrinter& printer)
    : PainterSurface(printer, &printer, printer.logicalDpiX(), printer.logicalDpiY())
{
}

PainterSurface::PainterSurface(QPaintDevice& device, QPrinter* printer, double dpiX, double dpiY)
    : Surface(device.width(), device.height(), dpiX, dpiY)
    , device_(device)
    , printer_(printer)
{
    // Begin calls the virtual FontChanged, which during construction resolves to this class's own
    // version; the caches it uses are already built here.
    Begin();
}

PainterSurface::~PainterSurface()
{
    EndDoc();
}

void PainterSurface::Begin()
{
    if (device_.width() <= 0 || device_.height() <= 0 || !painter_.begin(&device_))
        throw KorvexError(ErrorNumber::PrinterError, QStringLiteral("PainterSurface"),
                          printer_ ? QStringLiteral("プリンタに出力できません。")
                                   : QStringLiteral("描画を開始できません。"));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    FontChanged();
}

void PainterSurface::EndDoc()
{
    // The check makes a second call harmless, as when the destructor follows an explicit EndDoc.
    if (painter_.isActive())
        painter_.end();
}

int PainterSurface::PrintQuality() const
{
    return printer_ ? printer_->resolution() : 0;
}

void PainterSurface::Cls()
{
    Surface::Cls();
    if (!printer_)
        painter_.fillRect(QRectF(0, 0, DeviceWidth(), DeviceHeight()), Qt::white);
}

void PainterSurface::UsePen(quint32 color, int width)
{
    // The square cap carries a line half its width past both end points, and the miter join keeps
    // box corners sharp.
    painter_.setPen(pens_.Get({color, width}, [](const std::pair<quint32, int>& key) {
        return QPen(SurfaceColor(key.first), key.second, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    }));
}

const QBrush& PainterSurface::BrushFor(quint32 color)
{
    return brushes_.Get(color, [](quint32 code) { return QBrush(SurfaceColor(code)); });
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind)
{
    if (kind == LineKind::FilledBox) {
        // A box without area paints nothing; on a printer it would still
        // leave a hairline (the mask of a zero margin).
        const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        if (!box.isEmpty())
            painter_.fillRect(box, BrushFor(color));
        return;
    }
    UsePen(color, DrawWidth());
    if (kind == LineKind::Line) {
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        return;
    }
    // DoCircle may have left its fill brush on the painter, and drawRect would fill the box with
    // it.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PainterSurface::DoCircle(double x, double y, double radius, quint32 color)
{
    UsePen(color, DrawWidth());
    if (FillStyle() == FillSolid)
        painter_.setBrush(BrushFor(FillColor()));
    else
        painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QPointF(x, y), radius, radius);
}

void PainterSurface::DoPicture(const QImage& picture, double x, double y, double width, double height)
{
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

void PainterSurface::DoPicture(const QPicture& picture, double x, double y, double width, double height)
{
    const QRectF bounds = picture.boundingRect();
    // Also keeps the scale below from dividing by a zero width or height.
    if (bounds.isEmpty())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.translate(x, y);
    // Playing a picture back scales it from its own resolution to the
    // device's; the stretch asked for is in device dots already.
    const double dpiRatioX = double(picture.logicalDpiX()) / device_.logicalDpiX();
    const double dpiRatioY = double(picture.logicalDpiY()) / device_.logicalDpiY();
    // For a picture 100 wide at 96 dpi, stretched to 300 dots on a 600 dpi device, this gives 300
    // / 100 * 96 / 600 = 0.48; playback's own factor of 600 / 96 brings it back to 3.
    painter_.scale(width / bounds.width() * dpiRatioX, height / bounds.height() * dpiRatioY);
    painter_.translate(-bounds.left(), -bounds.top());
    painter_.drawPicture(0, 0, picture);
    painter_.restore();
}

void PainterSurface::DoText(const QString& text, double x, double y)
{
    UsePen(ForeColor(), DrawWidth());
    // The flag covers the first text: painterFont_ may already equal Font() although the painter
    // was never given it.
    if (!painterFontSet_ || !(painterFont_ == Font())) {
        painterFont_ = Font();
        painter_.setFont(painterFont_);
        painterFontSet_ = true;
    }
    // y is the top of the text while drawText expects the baseline, so the ascent is added.
    painter_.drawText(QPointF(x, y + metrics_->ascent()), text);
}

double PainterSurface::MeasureWidth(const QString& text) const
{
    return metrics_->horizontalAdvance(text);
}

double PainterSurface::MeasureHeight(const QString&) const
{
    return metrics_->height();
}

void PainterSurface::FontChanged()
{
    // Measured against device_, so widths come out in its dots. metrics_ keeps the address the
    // cache returns, so that object has to stay in place until the next font change.
    metrics_ = &metricsCache_.Get(Font(), [this](const QFont& font) { return QFontMetricsF(font, &device_); });
}
