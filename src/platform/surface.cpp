/*
 * Turns drawing calls in a caller's units into device dots and passes them to the Do functions of
 * a derived surface. Scale and SetScaleMode set the extent, UpdateUnits derives dots per unit from
 * it, and positions, sizes and text measures are converted with those two factors. Lines, circles
 * and printed text also move the current position, while pictures leave it alone.
 */
#include "platform/surface.h"

#include "util/errors.h"
#include "util/twips.h"

namespace {

constexpr double CmPerInch = 2.54;

// Units per inch of the fixed scale modes; 0 where the mode has none.
double UnitsPerInch(int mode, double dpi)
{
    switch (mode) {
    case Surface::ScaleTwips: return 1440.0;
    case Surface::ScalePoints: return 72.0;
    case Surface::ScalePixels: return dpi;
    case Surface::ScaleInches: return 1.0;
    case Surface::ScaleMillimetres: return 25.4;
    case Surface::ScaleCentimetres: return 2.54;
    case Surface::ScaleHimetric: return 2540.0;
    default: return 0.0;
    }
}

} // namespace

int ScreenTwipsPerPixelX()
{
    return TwipsPerPixel;
}

Surface::Surface(int deviceWidth, int deviceHeight, double dpiX, double dpiY)
    : deviceWidth_(deviceWidth), deviceHeight_(deviceHeight), dpiX_(dpiX), dpiY_(dpiY)
{
    SetScaleMode(ScaleTwips);
}

void Surface::Scale(float left, float top, float width, float height)
{
    // UpdateUnits divides by both values. A negative one is accepted and flips its axis: top 100
    // with height -100 puts y = 0 at the bottom edge.
    if (width == 0.0f || height == 0.0f)
        RaiseInvalidArgument(QStringLiteral("Surface.Scale"));
    scaleMode_ = ScaleUser;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    UpdateUnits();
}

void Surface::SetScaleMode(int mode)
{
    // Only the mode number changes here; the extent, origin and units stay as they were.
    if (mode == ScaleUser) {
        scaleMode_ = mode;
        return;
    }
    const double perInchX = UnitsPerInch(mode, dpiX_);
    const double perInchY = UnitsPerInch(mode, dpiY_);
    // Catches unknown modes and ScaleCharacters, which has no fixed size, before any state is
    // changed.
    if (perInchX == 0.0)
        RaiseInvalidArgument(QStringLiteral("Surface.ScaleMode"));
    scaleMode_ = mode;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    // Dots to inches to units: 2400 dots at 300 dpi are 8 inches, or 11520 twips.
    scaleWidth_ = float(deviceWidth_ / dpiX_ * perInchX);
    scaleHeight_ = float(deviceHeight_ / dpiY_ * perInchY);
    UpdateUnits();
}

void Surface::UpdateUnits()
{
    unitX_ = deviceWidth_ / double(scaleWidth_);
    unitY_ = deviceHeight_ / double(scaleHeight_);
}

float Surface::ScaleX() const
{
    // Centimetres per dot times dots per unit; in twips this comes to 2.54 / 1440, about 0.00176.
    return float(CmPerInch / dpiX_ * unitX_);
}

float Surface::ScaleY() const
{
    return float(CmPerInch / dpiY_ * unitY_);
}

void Surface::SetDrawWidth(int width)
{
    if (width < 1)
        RaiseInvalidArgument(QStringLiteral("Surface.DrawWidth"));
    drawWidth_ = width;
}

void Surface::SetFont(const QFont& font)
{
    font_ = font;
    FontChanged();
}

void Surface::Line(float x1, float y1, float x2, float y2, LineKind kind)
{
    Line(x1, y1, x2, y2, foreColor_, kind);
}

void Surface::Line(float x1, float y1, float x2, float y2, quint32 color, LineKind kind)
{
    DoLine(ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2), ToDeviceY(y2), color, kind);
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Circle(float x, float y, float radius)
{
    Circle(x, y, radius, foreColor_);
}

void Surface::Circle(float x, float y, float radius, quint32 color)
{
    // The radius uses the horizontal factor alone, so the circle stays one in dots even when the
    // two scales differ.
    DoCircle(ToDeviceX(x), ToDeviceY(y), double(radius) * unitX_, color);
    currentX_ = x;
    currentY_ = y;
}

void Surface::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    DoPicture(picture, ToDeviceX(x), ToDeviceY(y), double(width) * unitX_, double(height) * unitY_);
}

void Surface::PaintPicture(const QPicture& picture, float x, float y, float width, float height)
{
    DoPicture(picture, ToDeviceX(x), ToDeviceY(y), double(width) * unitX_, double(height) * unitY_);
}

void Surface::Print(const QString& text)
{
    DoText(text, ToDeviceX(currentX_), ToDeviceY(currentY_));
    currentY_ += TextHeight(text);
    // Back to the scale's left edge, not to where this text began.
    currentX_ = scaleLeft_;
}

float Surface::TextWidth(const QString& text) const
{
    return float(MeasureWidth(text) / unitX_);
}

float Surface::TextHeight(const QString& text) const
{
    return float(MeasureHeight(text) / unitY_);
}

void Surface::Cls()
{
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
}
