#pragma once

#include "platform/surface.h"

#include <functional>
#include <vector>

// One operation a RecordingSurface saw, in the surface's units.
struct SurfaceOp {
    enum class Kind { Line, Box, FilledBox, Circle, Picture, Text };
    Kind kind = Kind::Line;
    // Line and box: the two points. Circle: centre in x1, y1. Picture: left,
    // top, right, bottom. Text: its top left and bottom right.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float radius = 0;
    quint32 color = 0;
    int drawWidth = 0;
    int fillStyle = 0;
    quint32 fillColor = 0;
    QString text;
    QString fontFamily;
    double fontSize = 0;
    bool bold = false;
};

// A surface that draws nothing and logs every operation, with text metrics
// fixed in surface units, so drawing code can be checked without fonts.
class RecordingSurface : public Surface
{
public:
    // The page it stands for, in centimetres; one unit is a centimetre until
    // the caller scales it.
    explicit RecordingSurface(float widthCm = 21.0f, float heightCm = 29.8f);

    // Every character is charWidth wide unless widthOf says otherwise;
    // every text is lineHeight high.
    void SetTextMetrics(float charWidth, float lineHeight);
    void SetCharWidths(std::function<float(QChar)> widthOf) { widthOf_ = std::move(widthOf); }
    // Makes it stand for a printer of that print quality.
    void SetPrinter(bool isPrinter, int printQuality);

    int PrintQuality() const override { return printQuality_; }
    bool IsPrinter() const override { return isPrinter_; }

    const std::vector<SurfaceOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }
    void Reserve(std::size_t count) { ops_.reserve(count); }

protected:
    void DoLine(double x1, double y1, double x2, double y2, quint32 color, LineKind kind) override;
    void DoCircle(double x, double y, double radius, quint32 color) override;
    void DoPicture(const QImage& picture, double x, double y, double width, double height) override;
    void DoPicture(const QPicture& picture, double x, double y, double width, double height) override;
    void DoText(const QString& text, double x, double y) override;
    double MeasureWidth(const QString& text) const override;
    double MeasureHeight(const QString& text) const override;

private:
    SurfaceOp& Add(SurfaceOp::Kind kind, double x1, double y1, double x2, double y2);
    float FromDeviceX(double x) const { return float(x / UnitX() + ScaleLeft()); }
    float FromDeviceY(double y) const { return float(y / UnitY() + ScaleTop()); }

    std::vector<SurfaceOp> ops_;
    float charWidth_ = 0.2f;
    float lineHeight_ = 0.4f;
    std::function<float(QChar)> widthOf_;
    bool isPrinter_ = false;
    int printQuality_ = 0;
};
