/*
 * Draws a report's lines, boxes, text, circles and pictures in page coordinates onto the surface
 * that BeginPage attaches. The rectangle, position-and-size and matrix forms work out corners and
 * hand them to a few base primitives. Those add the offset, swap colour, font, width or fill on
 * the surface where asked, draw, and put the old settings back. The caller scales the surface
 * before BeginPage, which derives the origin, page size and font scale from it; SetMatrix comes
 * before the matrix calls that rely on its cells. EndPage comes last, because it paints white over
 * whatever ran past the right and bottom page edges.
 */
#include "print/printengine.h"

#include "platform/surface.h"
#include "util/colour.h"
#include "util/ui/colourcode.h"
#include "util/ui/copyfont.h"
#include "util/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Red sits in the low byte, so this is red D8, green E4, blue F8: a pale blue, not a pale orange.
constexpr quint32 BackColor = 0xF8E4D8;
// Text keeps this far from the sides of its rectangle.
constexpr double TextInset = 0.01;
// Distance of each line from the middle, in surface units, so the pair lies 0.05 apart whatever
// the cell's height.
constexpr double DoubleLineGap = 0.025;
constexpr double TwipsPerInch = 1440.0;
// A printer that reports no quality is taken for one of this many dots per inch.
constexpr int DefaultPrinterQuality = 400;

// True for the listed units of real length, where point sizes are used as given; in the other
// modes BeginPage derives a font scale from the size of a unit.
bool IsFixedScale(int mode)
{
    switch (mode) {
    case Surface::ScalePoints:
    case Surface::ScaleInches:
    case Surface::ScaleMillimetres:
    case Surface::ScaleCentimetres:
    case Surface::ScaleHimetric:
        return true;
    default:
        return false;
    }
}

// A conversion that cannot give a whole number fails quietly to the
// thinnest line, and so does a printer width of 0; a picture's 0 stays 0.
int WholeWidth(double dots, bool atLeastOne = true)
{
    // Tested before the cast, since converting a NaN, an infinity or a value beyond int's range to
    // int is undefined in C++.
    const bool representable = std::isfinite(dots) && dots <= std::numeric_limits<int>::max()
                            && dots >= std::numeric_limits<int>::min();
    if (!representable)
        return 1;
    const int result = int(dots);
    return atLeastOne && result == 0 ? 1 : result;
}

void CopyFontScaled(const QFont& source, QFont& target, float scale)
{
    CopyFont(source, target);
    target.setPointSizeF(target.pointSizeF() * scale);
}

} // namespace

// Every access to the surface after BeginPage goes through here, so a drawing call made before the
// first page raises an error instead of following a null pointer. The engine keeps only the
// address: the surface must outlive its use here.
Surface& PrintEngine::Target() const
{
    if (!canvas_)
        throw KorvexError(ErrorNumber::ObjectNotSet, QStringLiteral("PrintEngine"),
                          QStringLiteral("ページが開始されていません。"));
    return *canvas_;
}

// Puts page coordinate 0,0 at the inner corner of the left and top margins by giving the surface a
// negative origin. With a surface 21 units wide and margins of 1 on both sides, x runs from -1 to
// 20 and the page width is 19. The offset is not reset here.
void PrintEngine::BeginPage(Surface& canvas, float left, float top, float right, float bottom, bool monochrome)
{
    canvas_ = &canvas;
    monochrome_ = monochrome;
    canvas.SetForeColor(ColourCode::Black);
    canvas.SetScaleLeft(-left);
    canvas.SetScaleTop(-top);
    pageWidth_ = canvas.ScaleWidth() - left - right;
    pageHeight_ = canvas.ScaleHeight() - top - bottom;
    // On a caller's own scale, fonts follow the size of the unit, taking the smaller direction so
    // that text does not outgrow either. With units of 0.5 cm across and 0.6 cm down the factor is
    // 0.5, and a point size of 10 becomes 5.
    fontScale_ = IsFixedScale(canvas.ScaleMode()) ? 1.0f : MinSingle(canvas.ScaleX(), canvas.ScaleY());
    // The kept fonts were made with the previous page's scale, so they must go once fontScale_ may
    // have changed.
    scaledFonts_.Clear();
}

// Nothing is clipped while drawing, so overruns are hidden afterwards by two white boxes, one down
// the right margin and one along the bottom. With the 21-unit surface and margins of 1, the right
// box covers x from 19 to 20. Anything drawn after this would show in the margins again. The
// offset plays no part here.
void PrintEngine::EndPage()
{
    Surface& canvas = Target();
    const float right = canvas.ScaleLeft() + canvas.ScaleWidth();
    const float bottom = canvas.ScaleTop() + canvas.ScaleHeight();
    canvas.Line(pageWidth_, 0, right, bottom, ColourCode::White, Surface::LineKind::FilledBox);
    canvas.Line(0, pageHeight_, right, bottom, ColourCode::White, Surface::LineKind::FilledBox);
}

// The offset replaces the former one rather than adding to it, and applies to primitives drawn
// from now on, not to earlier ones.
void PrintEngine::SetOffset(float x, float y)
{
    offsetX_ = x;
    offsetY_ = y;
}

void PrintEngine::ResetOffset()
{
    SetOffset(0, 0);
}

quint32 PrintEngine::ForeColor() const
{
    return Target().ForeColor();
}

void PrintEngine::SetForeColor(quint32 color)
{
    Target().SetForeColor(ToPrintColor(color, false));
}

QFont PrintEngine::Font() const
{
    return Target().Font();
}

void PrintEngine::SetFont(const QFont& font)
{
    Target().SetFont(ScaledFont(font));
}

// Looks up by the unscaled font, so callers must pass the font as the report knows it; passing a
// result back in would scale it twice. The reference points into the cache and is meant to be used
// at once.
const QFont& PrintEngine::ScaledFont(const QFont& font)
{
    return scaledFonts_.Get(font, [this](const QFont& given) {
        QFont scaled = Target().Font();
        CopyFontScaled(given, scaled, fontScale_);
        return scaled;
    });
}

// True only when the rectangle lies wholly beyond one edge; one that merely touches an edge counts
// as inside. The offset is not taken into account.
bool PrintEngine::IsOutsidePage(const PrintRect& rect) const
{
    return rect.Right < 0 || rect.Bottom < 0 || rect.Left > pageWidth_ || rect.Top > pageHeight_;
}

// Colour, font, width and fill around one primitive.

quint32 PrintEngine::ToPrintColor(quint32 color, bool forceBlack) const
{
    if (!monochrome_)
        return color;
    // Text asks for this so that pale lettering stays readable; by lightness alone it could turn
    // white on white paper.
    if (forceBlack)
        return ColourCode::Black;
    float hue = 0, saturation = 0, lightness = 0;
    ColorToHsl(color, hue, saturation, lightness);
    // Exactly 75 still gives black; only lighter colours vanish into the paper.
    return lightness <= 75.0f ? ColourCode::Black : ColourCode::White;
}

int PrintEngine::ToDeviceDrawWidth(float width) const
{
    const Surface& canvas = Target();
    int quality = canvas.PrintQuality();
    if (quality == 0) {
        if (!canvas.IsPrinter())
            return WholeWidth(std::nearbyint(width), false);
        quality = DefaultPrinterQuality;
    }
    // Widths are given in screen dots of 96 to the inch and scaled up to the printer's. At 600
    // dots per inch a width of 1 gives 6.25, rounded to 6; at the assumed 400 it gives 4.17,
    // rounded to 4.
    const double dots = std::nearbyint(double(width) * (quality / (TwipsPerInch / ScreenTwipsPerPixelX())));
    return WholeWidth(dots);
}

// Each kind of setting has one saved value, not a stack, so a second push before the pop would
// lose the original. The pop must receive the same optional as the push: when it is empty, neither
// touches the surface and the current colour stays in force.
void PrintEngine::PushForeColor(PrintColor color, bool forceBlack)
{
    if (!color)
        return;
    Surface& canvas = Target();
    savedForeColor_ = canvas.ForeColor();
    canvas.SetForeColor(ToPrintColor(*color, forceBlack));
}

void PrintEngine::PopForeColor(PrintColor color)
{
    if (color)
        Target().SetForeColor(savedForeColor_);
}

void PrintEngine::PushFont(const QFont* font)
{
    if (!font)
        return;
    Surface& canvas = Target();
    savedFont_ = canvas.Font();
    canvas.SetFont(ScaledFont(*font));
}

void PrintEngine::PopFont(const QFont* font)
{
    if (font)
        Target().SetFont(savedFont_);
}

void PrintEngine::PushDrawWidth(PrintWidth width)
{
    if (!width)
        return;
    Surface& canvas = Target();
    savedDrawWidth_ = canvas.DrawWidth();
    canvas.SetDrawWidth(ToDeviceDrawWidth(*width));
}

void PrintEngine::PopDrawWidth(PrintWidth width)
{
    if (width)
        Target().SetDrawWidth(savedDrawWidth_);
}

// Fills with the surface's current foreground, so it must follow PushForeColor; called earlier, it
// would pick up the colour from before the primitive.
void PrintEngine::PushFillStyle()
{
    Surface& canvas = Target();
    savedFillColor_ = canvas.FillColor();
    savedFillStyle_ = canvas.FillStyle();
    canvas.SetFillColor(canvas.ForeColor());
    canvas.SetFillStyle(Surface::FillSolid);
}

void PrintEngine::PopFillStyle()
{
    Surface& canvas = Target();
    canvas.SetFillColor(savedFillColor_);
    canvas.SetFillStyle(savedFillStyle_);
}

// The primitives: each adds the offset to what it hands the surface.

void PrintEngine::DrawLine(float x1, float y1, float x2, float y2, bool mirror, PrintColor color, PrintWidth width)
{
    Surface& canvas = Target();
    PushForeColor(color, false);
    PushDrawWidth(width);
    // Swapping only the x values turns the falling diagonal into the rising one: 0,0 to 2,1
    // becomes 2,0 to 0,1.
    if (mirror)
        canvas.Line(x2 + offsetX_, y1 + offsetY_, x1 + offsetX_, y2 + offsetY_);
    else
        canvas.Line(x1 + offsetX_, y1 + offsetY_, x2 + offsetX_, y2 + offsetY_);
    PopForeColor(color);
    PopDrawWidth(width);
}

void PrintEngine::DrawBox(float x1, float y1, float x2, float y2, PrintColor color, bool filled)
{
    Surface& canvas = Target();
    PushForeColor(color, false);
    canvas.Line(x1 + offsetX_, y1 + offsetY_, x2 + offsetX_, y2 + offsetY_,
                filled ? Surface::LineKind::FilledBox : Surface::LineKind::Box);
    PopForeColor(color);
}

// Breaks the text into lines_ at any character, not at word boundaries, measuring with the
// surface's current font. The entries are views into the caller's text, so they may be used only
// while that text lives, and the next call discards them. The height check comes before each line
// is added, so the last one may pass maxHeight.
void PrintEngine::LayoutText(QStringView text, double wrapWidth, double maxHeight)
{
    lines_.clear();
    const Surface& canvas = Target();
    const auto widthOf = [&canvas](QStringView part) {
        return canvas.TextWidth(QString::fromRawData(part.data(), part.size()));
    };
    double height = 0;
    const auto add = [&](QStringView line, float width) {
        const float lineHeight = canvas.TextHeight(QString::fromRawData(line.data(), line.size()));
        lines_.push_back({line, width, lineHeight});
        height += lineHeight;
    };
    // Only the pair \r\n separates pieces. An empty piece adds no line and no height, so two
    // breaks in a row leave no blank line.
    for (QStringView piece : text.tokenize(u"\r\n")) {
        QStringView rest = piece;
        while (!rest.isEmpty()) {
            // Lines laid out beyond this would all lie off the surface.
            if (height >= maxHeight)
                return;
            // A prefix is never narrower than a shorter one, so the first
            // count too wide is found by doubling, then halving: each line
            // costs about its own length, not the rest of the text.
            qsizetype fits = 0;
            float fitting = 0;
            qsizetype overflow = 0;
            for (qsizetype probe = 1;; probe *= 2) {
                const qsizetype count = std::min(probe, rest.size());
                const float width = widthOf(rest.left(count));
                if (width > wrapWidth) {
                    overflow = count;
                    break;
                }
                fits = count;
                fitting = width;
                if (count == rest.size())
                    break;
            }
            // No probe was too wide, so the whole remainder fits and ends this piece.
            if (overflow == 0) {
                add(rest, fitting);
                break;
            }
            // Keeps fits as a count that fits and overflow as one that does not, until they are
            // neighbours. For ten equal characters with room for four, the probes 1, 2 and 4 fit
            // and 8 does not; then 6 and 5 fail, leaving 4. The lines come out as 4, 4 and 2
            // characters.
            while (overflow - fits > 1) {
                const qsizetype middle = fits + (overflow - fits) / 2;
                const float width = widthOf(rest.left(middle));
                if (width > wrapWidth) {
                    overflow = middle;
                } else {
                    fits = middle;
                    fitting = width;
                }
            }
            // Not even one character fits. Cutting here would take off an empty line and never
            // advance, so the remainder goes out as a single line wider than the box.
            if (overflow == 1) {
                add(rest, widthOf(rest));
                break;
            }
            add(rest.left(fits), fitting);
            rest = rest.mid(fits);
        }
    }
}

void PrintEngine::DrawText(float x1, float y1, float x2, float y2, const QString& text, int align,
                           PrintColor color, const QFont* font)
{
    if (text.isEmpty())
        return;
    Surface& canvas = Target();
    PushForeColor(color, true);
    // Must come before LayoutText, which measures in whatever font the surface holds; otherwise
    // line breaks and heights would belong to another font.
    PushFont(font);

    const double w = double(x2 - x1) + TextInset;
    const double h = double(y2 - y1);
    // Nothing is clipped, so a block may run past its box; but a block
    // taller than the whole surface has nothing more to show.
    LayoutText(text, w, std::abs(double(canvas.ScaleHeight())));
    float textHeight = 0;
    for (const TextLine& line : lines_)
        textHeight += line.height;

    // Codes 0 to 2 stand at the top, 3 to 5 in the middle, 6 to 8 at the bottom, and any other
    // code at the top. In a box from y 0 to 3, text 1 high starts at 0, 1 or 2. Text taller than
    // the box starts above it when centred or set at the bottom.
    const int row = align >= 0 && align <= 8 ? (align < 3 ? 0 : (align < 6 ? 1 : 2)) : 0;
    switch (row) {
    case 1: canvas.SetCurrentY(float(double(y1 + offsetY_) + (h - textHeight) / 2)); break;
    case 2: canvas.SetCurrentY(y2 + offsetY_ - textHeight); break;
    default: canvas.SetCurrentY(y1 + offsetY_); break;
    }
    // Print moves down by itself and returns to the left edge, so the y position is set once
    // above, but x again for each line.
    for (const TextLine& line : lines_) {
        switch (align) {
        case AlignmentCode::TopCenter:
        case AlignmentCode::MiddleCenter:
        case AlignmentCode::BottomCenter:
            canvas.SetCurrentX(float(double(x1 + offsetX_) + (w - line.width) / 2 + TextInset));
            break;
        case AlignmentCode::TopRight:
        case AlignmentCode::MiddleRight:
        case AlignmentCode::BottomRight:
            canvas.SetCurrentX(float(double(x2 + offsetX_ - line.width) - TextInset));
            break;
        default:
            canvas.SetCurrentX(float(double(x1 + offsetX_) + TextInset));
            break;
        }
        canvas.Print(QString::fromRawData(line.text.data(), line.text.size()));
    }

    PopForeColor(color);
    PopFont(font);
}

// Reduces a side or diagonal code to one DrawLine, which adds the offset, so plain corners are
// passed on. An unknown code draws nothing.
void PrintEngine::DrawBorder(float x1, float y1, float x2, float y2, int side, PrintColor color, PrintWidth width)
{
    switch (side) {
    case BorderSide::Left: DrawLine(x1, y1, x1, y2, false, color, width); break;
    case BorderSide::Top: DrawLine(x1, y1, x2, y1, false, color, width); break;
    case BorderSide::Right: DrawLine(x2, y1, x2, y2, false, color, width); break;
    case BorderSide::Bottom: DrawLine(x1, y2, x2, y2, false, color, width); break;
    case BorderSide::TopLeftToBottomRight: DrawLine(x1, y1, x2, y2, false, color, width); break;
    case BorderSide::BottomLeftToTopRight: DrawLine(x1, y2, x2, y1, false, color, width); break;
    default: break;
    }
}

void PrintEngine::DrawCircle(float x, float y, float radius, PrintColor color, bool fill)
{
    Surface& canvas = Target();
    PushForeColor(color, false);
    if (fill)
        PushFillStyle();
    canvas.Circle(x + offsetX_, y + offsetY_, radius);
    if (fill)
        PopFillStyle();
    PopForeColor(color);
}

void PrintEngine::drawBackColorBox(float x1, float y1, float x2, float y2, PrintColor)
{
    // The colour goes along with the call, so the surface's foreground needs no saving.
    Target().Line(x1 + offsetX_, y1 + offsetY_, x2 + offsetX_, y2 + offsetY_, BackColor,
                  Surface::LineKind::FilledBox);
}

// Position-and-size and rectangle forms.

void PrintEngine::DrawBoxXYWH(float x, float y, float w, float h, PrintColor color)
{
    DrawBox(x, y, x + w, y + h, color, false);
}

void PrintEngine::DrawBoxRect(const PrintRect& rect, PrintColor color)
{
    DrawBox(rect.Left, rect.Top, rect.Right, rect.Bottom, color, false);
}

void PrintEngine::DrawLineRect(const PrintRect& rect, PrintColor color)
{
    // Flipping both ways gives the same diagonal back, so only a single flip asks for the mirrored
    // line.
    DrawLine(rect.Left, rect.Top, rect.Right, rect.Bottom, rect.FlipX != rect.FlipY, color, {});
}

void PrintEngine::DrawTextXYWH(float x, float y, float w, float h, const QString& text, int align,
                               PrintColor color, const QFont* font)
{
    DrawText(x, y, x + w, y + h, text, align, color, font);
}

void PrintEngine::DrawTextRect(const PrintRect& rect, const QString& text, int align, PrintColor color,
                               const QFont* font)
{
    DrawText(rect.Left, rect.Top, rect.Right, rect.Bottom, text, align, color, font);
}

void PrintEngine::DrawBorderXYWH(float x, float y, float w, float h, int side, PrintColor color, PrintWidth width)
{
    DrawBorder(x, y, x + w, y + h, side, color, width);
}

void PrintEngine::DrawBorderRect(const PrintRect& rect, int side, PrintColor color, PrintWidth width)
{
    DrawBorder(rect.Left, rect.Top, rect.Right, rect.Bottom, side, color, width);
}

void PrintEngine::DrawBoxTextXYWH(float x, float y, float w, float h, const QString& text, int align,
                                  PrintColor color, const QFont* font)
{
    // The empty colour leaves the box in the current foreground; the given colour and font apply
    // to the text alone.
    DrawBox(x, y, x + w, y + h, {}, false);
    DrawText(x, y, x + w, y + h, text, align, color, font);
}

void PrintEngine::DrawBoxTextRect(const PrintRect& rect, const QString& text, int align, PrintColor color,
                                  const QFont* font)
{
    DrawBox(rect.Left, rect.Top, rect.Right, rect.Bottom, {}, false);
    DrawText(rect.Left, rect.Top, rect.Right, rect.Bottom, text, align, color, font);
}

void PrintEngine::DrawPicture(float x, float y, float w, float h, const QImage& picture)
{
    // Only the corner is shifted by the offset; width and height are extents and pass unchanged.
    Target().PaintPicture(picture, x + offsetX_, y + offsetY_, w, h);
}

void PrintEngine::DrawPictureRect(const PrintRect& rect, const QImage& picture)
{
    DrawPicture(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, picture);
}

void PrintEngine::DrawPicture(float x, float y, float w, float h, const QPicture& picture)
{
    Target().PaintPicture(picture, x + offsetX_, y + offsetY_, w, h);
}

void PrintEngine::DrawPictureRect(const PrintRect& rect, const QPicture& picture)
{
    DrawPicture(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, picture);
}

void PrintEngine::DrawCircleAt(float x, float y, float radius, PrintColor color, bool fill)
{
    DrawCircle(x, y, radius, color, fill);
}

// Centres the largest circle that fits the rectangle, then shrinks it by the inset. A rectangle 4
// by 2 with inset 0.25 gets radius 0.75 around its middle. An inset larger than the radius draws
// nothing, which keeps a negative radius from the surface.
void PrintEngine::DrawCircleRect(const PrintRect& rect, float inset, PrintColor color, bool fill)
{
    const float w = rect.Right - rect.Left;
    const float h = rect.Bottom - rect.Top;
    const float r = MinSingle(w, h) / 2;
    if (r < inset)
        return;
    DrawCircle(rect.Left + w / 2, rect.Top + h / 2, r - inset, color, fill);
}

// The cell matrix.

void PrintEngine::SetMatrix(float left, float top, float width, float height, int cols, int rows)
{
    // Checked before anything is stored, so a refused call leaves the previous matrix in place.
    if (cols == 0 || rows == 0)
        throw KorvexError(ErrorNumber::DivisionByZero, QStringLiteral("PrintEngine.SetMatrix"),
                          QStringLiteral("0 で除算しました。"));
    matrixLeft_ = left;
    matrixTop_ = top;
    matrixCellWidth_ = float(double(width) / cols);
    matrixCellHeight_ = float(double(height) / rows);
}

// Columns and rows count from 1, and the last two arguments are spans, not end cells. With the
// matrix at left 1 and cells 2 wide, column 3 spanning 2 gives left 5 and right 9. Fractions are
// allowed: column 1.5 starts half a cell in.
PrintRect PrintEngine::GetMatrixRect(float col, float row, float cols, float rows) const
{
    PrintRect rect;
    rect.Left = (col - 1) * matrixCellWidth_ + matrixLeft_;
    rect.Top = (row - 1) * matrixCellHeight_ + matrixTop_;
    rect.Right = cols * matrixCellWidth_ + rect.Left;
    rect.Bottom = rows * matrixCellHeight_ + rect.Top;
    return rect;
}

void PrintEngine::DrawMatrixText(float col, float row, float cols, float rows, const QString& text, int align,
                                 PrintColor color, const QFont* font)
{
    DrawTextRect(GetMatrixRect(col, row, cols, rows), text, align, color, font);
}

void PrintEngine::DrawMatrixBox(float col, float row, float cols, float rows, PrintColor color)
{
    DrawBoxRect(GetMatrixRect(col, row, cols, rows), color);
}

void PrintEngine::DrawMatrixBorder(float col, float row, float cols, float rows, int side, PrintColor color,
                                   PrintWidth width)
{
    DrawBorderRect(GetMatrixRect(col, row, cols, rows), side, color, width);
}

void PrintEngine::DrawMatrixBoxText(float col, float row, float cols, float rows, const QString& text, int align,
                                    PrintColor color, const QFont* font)
{
    DrawBoxTextRect(GetMatrixRect(col, row, cols, rows), text, align, color, font);
}

void PrintEngine::DrawMatrixPicture(float col, float row, float cols, float rows, const QImage& picture)
{
    DrawPictureRect(GetMatrixRect(col, row, cols, rows), picture);
}

void PrintEngine::DrawMatrixPicture(float col, float row, float cols, float rows, const QPicture& picture)
{
    DrawPictureRect(GetMatrixRect(col, row, cols, rows), picture);
}

void PrintEngine::DrawMatrixCross(float col, float row, float cols, float rows, PrintColor color)
{
    // Both diagonals use the same corners; the mirror flag alone tells them apart.
    const PrintRect r = GetMatrixRect(col, row, cols, rows);
    DrawLine(r.Left, r.Top, r.Right, r.Bottom, false, color, {});
    DrawLine(r.Left, r.Top, r.Right, r.Bottom, true, color, {});
}

void PrintEngine::DrawMatrixCenterDoubleLine(float col, float row, float cols, float rows, PrintColor color)
{
    const PrintRect r = GetMatrixRect(col, row, cols, rows);
    // Taken from the whole span, so for several rows the pair runs through the middle of the
    // block, not of its first row.
    const float middle = r.Top + (r.Bottom - r.Top) / 2;
    const float above = float(middle - DoubleLineGap);
    const float below = float(middle + DoubleLineGap);
    DrawLine(r.Left, above, r.Right, above, false, color, {});
    DrawLine(r.Left, below, r.Right, below, false, color, {});
}

void PrintEngine::DrawMatrixCenterLine(float col, float row, float cols, float rows, PrintColor color,
                                       PrintWidth width)
{
    const PrintRect r = GetMatrixRect(col, row, cols, rows);
    const float middle = r.Top + (r.Bottom - r.Top) / 2;
    DrawLine(r.Left, middle, r.Right, middle, false, color, width);
}

void PrintEngine::DrawMatrixCircle(float col, float row, float cols, float rows, float inset, PrintColor,
                                   bool fill)
{
    DrawCircleRect(GetMatrixRect(col, row, cols, rows), inset, ColourCode::Red, fill);
}
