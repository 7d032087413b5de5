#pragma once

#include "platform/surface.h"

#include <QBrush>
#include <QImage>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <utility>
#include <vector>

class QPaintDevice;
class QPrinter;

// The colour a code stands for: the 24-bit value (red in the low byte), or
// with the top bit set the system colour of that index in the palette.
QColor SurfaceColor(quint32 code);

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
    void DoText(const QString& text, double x, double y) override;
    double MeasureWidth(const QString& text) const override;
    double MeasureHeight(const QString& text) const override;
    void FontChanged() override;

private:
    PainterSurface(QPaintDevice& device, QPrinter* printer, double dpiX, double dpiY);
    void Begin();
    // Pens and brushes are kept by colour and width, so that drawing in the
    // few colours of a page allocates nothing after the first use.
    const QPen& PenFor(quint32 color, int width);
    const QBrush& BrushFor(quint32 color);
    void UsePen(quint32 color, int width);

    struct CachedPen {
        quint32 color;
        int width;
        QPen pen;
    };
    struct CachedBrush {
        quint32 color;
        QBrush brush;
    };
    static constexpr std::size_t CacheSize = 8;

    QPaintDevice& device_;
    QPrinter* printer_;
    QPainter painter_;
    // Metrics of the page's few fonts, kept like the pens; the painter takes
    // the surface's font only when text is drawn.
    std::vector<std::pair<QFont, QFontMetricsF>> metricsCache_;
    const QFontMetricsF* metrics_ = nullptr;
    std::size_t nextMetrics_ = 0;
    QFont painterFont_;
    bool painterFontSet_ = false;
    std::vector<CachedPen> pens_;
    std::vector<CachedBrush> brushes_;
    std::size_t nextPen_ = 0;
    std::size_t nextBrush_ = 0;
};
