#pragma once

#include "util/ui/colourcode.h"

#include "platform/surface.h"
#include "platform/surfacecache.h"

#include <QBrush>
#include <QImage>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <utility>

class QPaintDevice;
class QPrinter;

// The colour a code stands for: the 24-bit value (red in the low byte), or
// with the top bit set the system colour of that index in the palette.
inline QColor SurfaceColor(quint32 code) { return ColourFromCode(code); }

// A white picture of that size in centimetres at the screen's 96 dots per
// inch, its resolution recorded, ready to be painted on.
QImage NewSurfacePicture(double widthCm, double heightCm);

// A surface that paints through QPainter: on a QImage (the preview picture,
// which keeps what was drawn) or on a QPrinter. Starting to paint is part of
// construction; a device that cannot be painted on raises the error.
class PainterSurface : public Surface
{
public:
    // The image's dots per metre give its resolution.
    explicit PainterSurface(QImage& image);
    explicit PainterSurface(QPrinter& printer);
    ~PainterSurface() override;

    int PrintQuality() const override;
    bool IsPrinter() const override { return printer_ != nullptr; }
    void Cls() override;

    // Ends painting: on the printer this finishes the document.
    void EndDoc();

protected:
    void DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind) override;
    void DoCircle(double x, double y, double radius, quint32 color) override;
    void DoPicture(const QImage& picture, double x, double y, double width, double height) override;
    void DoPicture(const QPicture& picture, double x, double y, double width, double height) override;
    void DoText(const QString& text, double x, double y) override;
    double MeasureWidth(const QString& text) const override;
    double MeasureHeight(const QString& text) const override;
    void FontChanged() override;

private:
    PainterSurface(QPaintDevice& device, QPrinter* printer, double dpiX, double dpiY);
    void Begin();
    void UsePen(quint32 color, int width);
    const QBrush& BrushFor(quint32 color);

    QPaintDevice& device_;
    QPrinter* printer_;
    QPainter painter_;
    // By colour and width: drawing in a page's few colours allocates nothing.
    SurfaceCache<std::pair<quint32, int>, QPen> pens_;
    SurfaceCache<quint32, QBrush> brushes_;
    SurfaceCache<QFont, QFontMetricsF> metricsCache_;
    const QFontMetricsF* metrics_ = nullptr;
    // The painter takes the surface's font only when text is drawn.
    QFont painterFont_;
    bool painterFontSet_ = false;
};
