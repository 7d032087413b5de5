#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

class QImage;
class QPicture;

// The drawing surface the print engine addresses: the preview's picture and
// the printer offer the same operations. Coordinates are in the surface's own
// scale; colours are 24-bit codes with red in the low byte (a set top bit
// names a system colour); DrawWidth is in device dots.
class Surface
{
public:
    // ScaleMode values.
    enum : int {
        ScaleUser = 0,
        ScaleTwips = 1,
        ScalePoints = 2,
        ScalePixels = 3,
        ScaleCharacters = 4,
        ScaleInches = 5,
        ScaleMillimetres = 6,
        ScaleCentimetres = 7,
        ScaleHimetric = 8,
    };
    // FillStyle values the engine uses.
    enum : int { FillSolid = 0, FillTransparent = 1 };
    enum class LineKind { Line, Box, FilledBox };

    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // A caller's scale: the surface spans width by height units from (left, top).
    void Scale(float left, float top, float width, float height);
    // A fixed unit (twips to hundredths of a millimetre); the origin goes to 0.
    void SetScaleMode(int mode);
    int ScaleMode() const { return scaleMode_; }
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    // Moving the origin keeps the scale.
    void SetScaleLeft(float left) { scaleLeft_ = left; }
    void SetScaleTop(float top) { scaleTop_ = top; }
    // Centimetres of one unit, across and down.
    float ScaleX() const;
    float ScaleY() const;

    quint32 ForeColor() const { return foreColor_; }
    void SetForeColor(quint32 color) { foreColor_ = color; }
    int DrawWidth() const { return drawWidth_; }
    // Widths below one dot are refused.
    void SetDrawWidth(int width);
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    quint32 FillColor() const { return fillColor_; }
    void SetFillColor(quint32 color) { fillColor_ = color; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    // A line from one point to the other, or the box they span, outlined in
    // DrawWidth or filled; without a colour in ForeColor.
    void Line(float x1, float y1, float x2, float y2, LineKind kind = LineKind::Line);
    void Line(float x1, float y1, float x2, float y2, quint32 color, LineKind kind = LineKind::Line);
    // Outlined in ForeColor (or the colour), filled by FillStyle and FillColor.
    void Circle(float x, float y, float radius);
    void Circle(float x, float y, float radius, quint32 color);
    void PaintPicture(const QImage& picture, float x, float y, float width, float height);
    // A drawn picture stretched the same way; it stays vector on a printer.
    void PaintPicture(const QPicture& picture, float x, float y, float width, float height);
    // Draws the text with its top left at CurrentX, CurrentY, then moves down
    // by its height and back to the left edge.
    void Print(const QString& text);
    // Measured as one line in the current font, in surface units.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    // Dots per inch of a printer; 0 where the surface has none.
    virtual int PrintQuality() const { return 0; }
    virtual bool IsPrinter() const { return false; }

    // Resets the current position; the picture is cleared to white.
    virtual void Cls();

protected:
    // deviceWidth and deviceHeight in dots, dpi the dots per inch.
    Surface(int deviceWidth, int deviceHeight, double dpiX, double dpiY);

    double ToDeviceX(float x) const { return (double(x) - scaleLeft_) * unitX_; }
    double ToDeviceY(float y) const { return (double(y) - scaleTop_) * unitY_; }
    double DeviceWidth() const { return deviceWidth_; }
    double DeviceHeight() const { return deviceHeight_; }
    double UnitX() const { return unitX_; }
    double UnitY() const { return unitY_; }

    // The drawing itself, in device dots; colours are still codes.
    virtual void DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind) = 0;
    virtual void DoCircle(double x, double y, double radius, quint32 color) = 0;
    virtual void DoPicture(const QImage& picture, double x, double y, double width, double height) = 0;
    virtual void DoPicture(const QPicture& picture, double x, double y, double width, double height) = 0;
    // Top-left corner in device dots.
    virtual void DoText(const QString& text, double x, double y) = 0;
    // Device dots.
    virtual double MeasureWidth(const QString& text) const = 0;
    virtual double MeasureHeight(const QString& text) const = 0;
    virtual void FontChanged() {}

private:
    void UpdateUnits();

    double deviceWidth_;
    double deviceHeight_;
    double dpiX_;
    double dpiY_;
    double unitX_ = 1; // device dots per unit
    double unitY_ = 1;
    int scaleMode_ = ScaleTwips;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    quint32 foreColor_ = 0;
    int drawWidth_ = 1;
    int fillStyle_ = FillTransparent;
    quint32 fillColor_ = 0;
    QFont font_;
    float currentX_ = 0;
    float currentY_ = 0;
};

// Twips per screen pixel across: the 96 dots per inch the layouts assume.
int ScreenTwipsPerPixelX();
