#include "platform/surfacepainter.h"

#include "util/errors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPrinter>

namespace {

QPalette::ColorRole SystemColorRole(quint32 index)
{
    switch (index) {
    case 0x05: return QPalette::Base;         // window background
    case 0x08: return QPalette::Text;         // window text
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;       // button face
    case 0x12: return QPalette::ButtonText;
    case 0x10: return QPalette::Mid;          // button shadow
    case 0x14: return QPalette::Light;        // button highlight
    default: return QPalette::Window;
    }
}

double DpiOf(const QImage& image, bool across)
{
    const int perMetre = across ? image.dotsPerMeterX() : image.dotsPerMeterY();
    return perMetre > 0 ? perMetre * 0.0254 : 96.0;
}

} // namespace

QColor SurfaceColor(quint32 code)
{
    if (code & 0x80000000u)
        return QGuiApplication::palette().color(SystemColorRole(code & 0xFFu));
    return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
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
    , metrics_(Font(), &device)
    , pen_(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
{
    Begin();
}

PainterSurface::~PainterSurface()
{
    EndDoc();
}

void PainterSurface::Begin()
{
    if (device_.width() <= 0 || device_.height() <= 0 || !painter_.begin(&device_))
        throw KorvexError(SurfaceErrorNumber, QStringLiteral("PainterSurface"),
                          printer_ ? QStringLiteral("プリンタに出力できません。")
                                   : QStringLiteral("描画を開始できません。"));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    FontChanged();
}

void PainterSurface::EndDoc()
{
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
    if (penSet_ && color == penColor_ && width == penWidth_)
        return;
    pen_.setColor(SurfaceColor(color));
    pen_.setWidth(width);
    painter_.setPen(pen_);
    penColor_ = color;
    penWidth_ = width;
    penSet_ = true;
}

void PainterSurface::UseBrush(bool filled, quint32 color)
{
    if (brushSet_ && filled == brushFilled_ && (!filled || color == brushColor_))
        return;
    if (filled)
        brush_ = QBrush(SurfaceColor(color));
    else
        brush_ = QBrush();
    painter_.setBrush(brush_);
    brushFilled_ = filled;
    brushColor_ = color;
    brushSet_ = true;
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind)
{
    if (kind == LineKind::FilledBox) {
        const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        painter_.fillRect(box, SurfaceColor(color));
        return;
    }
    UsePen(color, DrawWidth());
    if (kind == LineKind::Line) {
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        return;
    }
    UseBrush(false, 0);
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PainterSurface::DoCircle(double x, double y, double radius, quint32 color)
{
    UsePen(color, DrawWidth());
    UseBrush(FillStyle() == FillSolid, FillColor());
    painter_.drawEllipse(QPointF(x, y), radius, radius);
}

void PainterSurface::DoPicture(const QImage& picture, double x, double y, double width, double height)
{
    painter_.drawImage(QRectF(x, y, width, height), picture);
}

void PainterSurface::DoText(const QString& text, double x, double y)
{
    UsePen(ForeColor(), penSet_ ? penWidth_ : 1);
    painter_.drawText(QPointF(x, y + metrics_.ascent()), text);
}

double PainterSurface::MeasureWidth(const QString& text) const
{
    return metrics_.horizontalAdvance(text);
}

double PainterSurface::MeasureHeight(const QString&) const
{
    return metrics_.height();
}

void PainterSurface::FontChanged()
{
    metrics_ = QFontMetricsF(Font(), &device_);
    if (painter_.isActive())
        painter_.setFont(Font());
}
