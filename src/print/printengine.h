#pragma once

#include "platform/surfacecache.h"
#include "print/printrect.h"

#include <QFont>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

class QImage;
class QPicture;
class Surface;

// A colour that may be left empty: empty keeps the surface's current one.
using PrintColor = std::optional<quint32>;
// A line width in screen pixels that may be left empty.
using PrintWidth = std::optional<float>;

// Draws one page in the units of its surface's scale (centimetres as every
// caller scales it). Colours, widths and fonts given to a primitive hold for
// that call only; a null font keeps the surface's. Nothing is clipped.
class PrintEngine
{
public:
    PrintEngine() = default;
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    void BeginPage(Surface& canvas, float left, float top, float right, float bottom, bool monochrome);
    // Paints the right and bottom margins white.
    void EndPage();
    void SetOffset(float x, float y);
    void ResetOffset();
    quint32 ForeColor() const;
    void SetForeColor(quint32 color);
    // A copy of the surface's font, at the size it has there.
    QFont Font() const;
    // The given font, its size multiplied by FontScale.
    void SetFont(const QFont& font);

    // Cell matrix: col and row count from 1; spans may be fractional or negative.
    void SetMatrix(float left, float top, float width, float height, int cols, int rows);
    void DrawMatrixText(float col, float row, float cols, float rows, const QString& text, int align,
                        PrintColor color = {}, const QFont* font = nullptr);
    void DrawMatrixBox(float col, float row, float cols, float rows, PrintColor color = {});
    void DrawMatrixBorder(float col, float row, float cols, float rows, int side,
                          PrintColor color = {}, PrintWidth width = {});
    // The outline in the surface's colour, then the text in its own colour.
    void DrawMatrixBoxText(float col, float row, float cols, float rows, const QString& text, int align,
                           PrintColor color = {}, const QFont* font = nullptr);
    void DrawMatrixPicture(float col, float row, float cols, float rows, const QImage& picture);
    void DrawMatrixPicture(float col, float row, float cols, float rows, const QPicture& picture);
    void DrawMatrixCross(float col, float row, float cols, float rows, PrintColor color = {});

    // The minute of the running period for a time-out, into ElapsedMinutes;
    // uses none of the drawing state.
    void AnElapsedTime();

    void DrawMatrixCenterDoubleLine(float col, float row, float cols, float rows, PrintColor color = {});
    void DrawMatrixCenterLine(float col, float row, float cols, float rows,
                              PrintColor color = {}, PrintWidth width = {});
    // Always red: the colour argument is ignored, as the layouts expect.
    void DrawMatrixCircle(float col, float row, float cols, float rows, float inset,
                          PrintColor color, bool fill);
    // The light report band, never mapped to black and white; color is ignored.
    void drawBackColorBox(float x1, float y1, float x2, float y2, PrintColor color = {});

    // The forms the reports and the form drawer call.
    void DrawBoxXYWH(float x, float y, float w, float h, PrintColor color = {});
    void DrawBoxRect(const PrintRect& rect, PrintColor color = {});
    void DrawLineRect(const PrintRect& rect, PrintColor color = {});
    void DrawTextXYWH(float x, float y, float w, float h, const QString& text, int align,
                      PrintColor color = {}, const QFont* font = nullptr);
    void DrawTextRect(const PrintRect& rect, const QString& text, int align,
                      PrintColor color = {}, const QFont* font = nullptr);
    void DrawBorderXYWH(float x, float y, float w, float h, int side,
                        PrintColor color = {}, PrintWidth width = {});
    void DrawBorderRect(const PrintRect& rect, int side, PrintColor color = {}, PrintWidth width = {});
    void DrawBoxTextXYWH(float x, float y, float w, float h, const QString& text, int align,
                         PrintColor color = {}, const QFont* font = nullptr);
    void DrawBoxTextRect(const PrintRect& rect, const QString& text, int align,
                         PrintColor color = {}, const QFont* font = nullptr);
    void DrawPicture(float x, float y, float w, float h, const QImage& picture);
    void DrawPictureRect(const PrintRect& rect, const QImage& picture);
    // Drawn pictures, stretched like images and never mapped either.
    void DrawPicture(float x, float y, float w, float h, const QPicture& picture);
    void DrawPictureRect(const PrintRect& rect, const QPicture& picture);
    void DrawCircleAt(float x, float y, float radius, PrintColor color = {}, bool fill = false);
    // The circle inscribed in the rectangle, less the inset.
    void DrawCircleRect(const PrintRect& rect, float inset, PrintColor color = {}, bool fill = false);
    // True when the rectangle lies wholly outside the usable page.
    bool IsOutsidePage(const PrintRect& rect) const;

    Surface* Canvas() const { return canvas_; }
    bool Monochrome() const { return monochrome_; }
    float FontScale() const { return fontScale_; }
    float PageWidth() const { return pageWidth_; }
    float PageHeight() const { return pageHeight_; }
    float OffsetX() const { return offsetX_; }
    float OffsetY() const { return offsetY_; }
    float MatrixLeft() const { return matrixLeft_; }
    float MatrixTop() const { return matrixTop_; }
    float MatrixCellWidth() const { return matrixCellWidth_; }
    float MatrixCellHeight() const { return matrixCellHeight_; }

private:
    struct TextLine {
        QStringView text;
        float width;
        float height;
    };

    Surface& Target() const;
    void DrawLine(float x1, float y1, float x2, float y2, bool mirror, PrintColor color, PrintWidth width);
    void DrawBox(float x1, float y1, float x2, float y2, PrintColor color, bool filled);
    void DrawText(float x1, float y1, float x2, float y2, const QString& text, int align,
                  PrintColor color, const QFont* font);
    void DrawBorder(float x1, float y1, float x2, float y2, int side, PrintColor color, PrintWidth width);
    void DrawCircle(float x, float y, float radius, PrintColor color, bool fill);
    // Wrapped lines into lines_, until they are maxHeight high together.
    void LayoutText(QStringView text, double wrapWidth, double maxHeight);
    PrintRect GetMatrixRect(float col, float row, float cols, float rows) const;

    void PushForeColor(PrintColor color, bool forceBlack);
    void PopForeColor(PrintColor color);
    void PushFont(const QFont* font);
    void PopFont(const QFont* font);
    void PushDrawWidth(PrintWidth width);
    void PopDrawWidth(PrintWidth width);
    void PushFillStyle();
    void PopFillStyle();
    quint32 ToPrintColor(quint32 color, bool forceBlack) const;
    int ToDeviceDrawWidth(float width) const;
    // The given font at FontScale. The page's few fonts are kept, so a report
    // that passes the same fonts call after call builds each once.
    const QFont& ScaledFont(const QFont& font);

    Surface* canvas_ = nullptr;
    bool monochrome_ = false;
    float fontScale_ = 0;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float matrixLeft_ = 0;
    float matrixTop_ = 0;
    float matrixCellWidth_ = 0;
    float matrixCellHeight_ = 0;
    quint32 savedForeColor_ = 0;
    QFont savedFont_;
    int savedDrawWidth_ = 0;
    int savedFillStyle_ = 0;
    quint32 savedFillColor_ = 0;

    SurfaceCache<QFont, QFont> scaledFonts_;
    std::vector<TextLine> lines_;
};
