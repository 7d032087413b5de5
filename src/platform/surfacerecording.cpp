/*
 * Stands in for a real page and writes each drawing call into a list instead of painting it. The
 * base class hands the overrides device dots; Add turns them back into surface units and notes the
 * colours, width and fill in force, and the override then sets what is particular to its kind.
 * Text is measured from fixed character widths and one line height, so results do not depend on
 * installed fonts.
 */
#include "platform/surfacerecording.h"

namespace {

// Dots per inch of the logical device: one dot a tenth of a millimetre.
constexpr double RecordingDpi = 254.0;

int DotsOf(float cm)
{
    // Adding 0.5 before the cut rounds to the nearest dot: 21 cm becomes 2100.
    return int(double(cm) / 2.54 * RecordingDpi + 0.5);
}

} // namespace

RecordingSurface::RecordingSurface(float widthCm, float heightCm)
    : Surface(DotsOf(widthCm), DotsOf(heightCm), RecordingDpi, RecordingDpi)
{
    SetScaleMode(ScaleCentimetres);
}

void RecordingSurface::SetTextMetrics(float charWidth, float lineHeight)
{
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
}

void RecordingSurface::SetPrinter(bool isPrinter, int printQuality)
{
    isPrinter_ = isPrinter;
    printQuality_ = printQuality;
}

SurfaceOp& RecordingSurface::Add(SurfaceOp::Kind kind, double x1, double y1, double x2, double y2)
{
    // The returned reference points into the vector, so it holds only until the next Add or
    // ClearOps.
    SurfaceOp& op = ops_.emplace_back();
    op.kind = kind;
    op.x1 = FromDeviceX(x1);
    op.y1 = FromDeviceY(y1);
    op.x2 = FromDeviceX(x2);
    op.y2 = FromDeviceY(y2);
    op.color = ForeColor();
    op.drawWidth = DrawWidth();
    op.fillStyle = FillStyle();
    op.fillColor = FillColor();
    return op;
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind)
{
    // Indexed by the numeric value of LineKind, so the order here has to follow that enum.
    static constexpr SurfaceOp::Kind kinds[] = {SurfaceOp::Kind::Line, SurfaceOp::Kind::Box,
                                                SurfaceOp::Kind::FilledBox};
    // Replaces the ForeColor that Add noted with the colour of this very call.
    Add(kinds[int(kind)], x1, y1, x2, y2).color = color;
}

void RecordingSurface::DoCircle(double x, double y, double radius, quint32 color)
{
    SurfaceOp& op = Add(SurfaceOp::Kind::Circle, x, y, x, y);
    // A circle has one radius, converted with the horizontal unit alone.
    op.radius = float(radius / UnitX());
    op.color = color;
}

void RecordingSurface::DoPicture(const QImage&, double x, double y, double width, double height)
{
    Add(SurfaceOp::Kind::Picture, x, y, x + width, y + height);
}

void RecordingSurface::DoPicture(const QPicture&, double x, double y, double width, double height)
{
    Add(SurfaceOp::Kind::Picture, x, y, x + width, y + height);
}

void RecordingSurface::DoText(const QString& text, double x, double y)
{
    SurfaceOp& op = Add(SurfaceOp::Kind::Text, x, y, x + MeasureWidth(text), y + MeasureHeight(text));
    // The text may borrow the caller's characters; the log keeps its own.
    op.text = QString(text.constData(), text.size());
    op.fontFamily = Font().family();
    op.fontSize = Font().pointSizeF();
    op.bold = Font().bold();
}

double RecordingSurface::MeasureWidth(const QString& text) const
{
    double width = 0;
    for (QChar ch : text)
        width += widthOf_ ? widthOf_(ch) : charWidth_;
    // Widths are summed in surface units and returned in dots: three characters of 0.2 at 100 dots
    // per unit give 60.
    return width * UnitX();
}

double RecordingSurface::MeasureHeight(const QString&) const
{
    return double(lineHeight_) * UnitY();
}
