/*
 * Checks the drawing surface in its two forms: PainterSurface, which paints on a QImage or
 * QPrinter, and RecordingSurface, which logs drawing calls as SurfaceOp entries. The pixel tests
 * share a fixture whose scale makes one unit about one centimetre; they draw in those units, call
 * EndDoc to finish painting, and then read the image at 96 dots an inch. The other tests cover
 * scales, colour codes, unusable devices and the log.
 */
#include "platform/surfacepainter.h"
#include "platform/surfacerecording.h"
#include "util/errors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Page(double widthCm, double heightCm)
{
    return NewSurfacePicture(widthCm, heightCm);
}

TEST(Surface, UserScaleAndCentimetres)
{
    QImage image = Page(10.5, 14.9);
    PainterSurface surface(image);
    // 21 units across 10.5 cm and 29.8 units down 14.9 cm both make a unit 0.5 cm. The tolerance
    // covers the picture's size being a whole number of pixels.
    surface.Scale(0, 0, 21, 29.8f);
    EXPECT_EQ(surface.ScaleMode(), Surface::ScaleUser);
    EXPECT_NEAR(surface.ScaleX(), 0.5, 0.002);
    EXPECT_NEAR(surface.ScaleY(), 0.5, 0.002);

    surface.SetScaleMode(Surface::ScaleCentimetres);
    EXPECT_NEAR(surface.ScaleWidth(), 10.5, 0.02);
    EXPECT_NEAR(surface.ScaleX(), 1.0, 1e-5);
    EXPECT_EQ(surface.ScaleLeft(), 0.0f);

    // Moving the origin keeps the scale.
    surface.SetScaleLeft(-0.5f);
    EXPECT_NEAR(surface.ScaleWidth(), 10.5, 0.02);
}

TEST(Surface, RefusesWidthsBelowOneDotAndUnknownScales)
{
    RecordingSurface surface;
    // A refused width must leave the old one in place, here the starting value of 1.
    EXPECT_THROW(surface.SetDrawWidth(0), KorvexError);
    EXPECT_EQ(surface.DrawWidth(), 1);
    EXPECT_THROW(surface.SetScaleMode(Surface::ScaleCharacters), KorvexError);
    // A scale zero units wide would leave no size for a unit, so it is refused.
    EXPECT_THROW(surface.Scale(0, 0, 0, 10), KorvexError);
}

TEST(SurfaceColor, RedInTheLowByteAndSystemColoursFromThePalette)
{
    // The bytes run blue, green, red from the top: 0x123456 is red 0x56, green 0x34, blue 0x12.
    // With the top bit set, the low byte picks a system colour instead, and 0x0F is the button
    // colour.
    EXPECT_EQ(SurfaceColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(SurfaceColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(SurfaceColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(SurfaceColor(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
}

class PainterSurfaceTest : public ::testing::Test
{
protected:
    // Page makes the picture and the surface opens on it, so image_ must stay declared before
    // surface_.
    PainterSurfaceTest() : image_(Page(21, 29.8)), surface_(image_)
    {
        surface_.Scale(0, 0, 21, 29.8f);
    }
    // The pixel at page centimetres.
    QColor At(double x, double y) const
    {
        // Centimetres to pixels, cut off to a whole number: 3 cm is 3 / 2.54 * 96 = 113.4, so
        // column 113.
        return image_.pixelColor(int(x / 2.54 * 96), int(y / 2.54 * 96));
    }
    // Accepts a dark pixel up to two dots to either side, since rounding can shift a thin outline.
    // The point must lie at least two dots inside the picture.
    bool DarkNear(double x, double y) const
    {
        const int px = int(x / 2.54 * 96), py = int(y / 2.54 * 96);
        for (int dx = -2; dx <= 2; ++dx)
            if (qGray(image_.pixel(px + dx, py)) < 128)
                return true;
        return false;
    }

    QImage image_;
    PainterSurface surface_;
};

TEST_F(PainterSurfaceTest, LinesBoxesAndFillsLandWhereTheScaleSays)
{
    surface_.Line(1, 1, 5, 1, 0x0000FF);
    surface_.Line(1, 3, 5, 6, 0xFF0000, Surface::LineKind::FilledBox);
    surface_.SetForeColor(0x00FF00);
    surface_.SetDrawWidth(3);
    // No colour is given, so the box takes ForeColor, green. Its three-dot line makes sure the
    // sample at x = 7 hits the outline.
    surface_.Line(7, 3, 10, 6, Surface::LineKind::Box);
    surface_.EndDoc();

    EXPECT_EQ(At(3, 1), QColor(255, 0, 0));
    EXPECT_EQ(At(3, 4.5), QColor(0, 0, 255));
    EXPECT_EQ(At(7, 4.5), QColor(0, 255, 0));
    EXPECT_EQ(At(8.5, 4.5), QColor(Qt::white)); // an outline stays hollow
    EXPECT_EQ(At(3, 2), QColor(Qt::white));
    // Lines and boxes are drawn without antialiasing: no blended pixels.
    const int x = int(3 / 2.54 * 96);
    // This column crosses the red line at 1 cm and the blue box from 3 to 6 cm, edges included, so
    // a blended pixel at any of them would be found.
    for (int y = 0; y < int(7 / 2.54 * 96); ++y) {
        const QRgb pixel = image_.pixel(x, y);
        EXPECT_TRUE(pixel == qRgb(255, 255, 255) || pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 0, 255))
            << "blended pixel at y " << y;
    }
}

TEST_F(PainterSurfaceTest, MoreColoursAndFontsThanItKeepsStillDrawRight)
{
    // Twelve colours, twice over in the other order, then twelve fonts: the
    // pens and metrics it keeps are replaced, never confused.
    const auto code = [](int i) { return quint32(i * 20) | quint32(255 - i * 20) << 16; };
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < 12; ++n) {
            // The second pass runs from 11 down to 0, so it starts with the colours used last and
            // ends with those used longest ago.
            const int i = pass ? 11 - n : n;
            surface_.SetDrawWidth(1 + pass);
            // The first pass draws from x = 1 to 5 and the second from 7 to 11, so neither covers
            // the other and both can be sampled, at 3 and 9.
            surface_.Line(float(1 + pass * 6), 1.0f + i, float(5 + pass * 6), 1.0f + i, code(i));
        }
    std::vector<float> heights;
    // Twelve rising sizes, then the first and the last again: entry 12 must equal entry 0, and
    // entry 13 entry 11.
    for (int size : {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 6, 28}) {
        QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
        font.setPointSize(size);
        surface_.SetFont(font);
        heights.push_back(surface_.TextHeight(QStringLiteral("選")));
    }
    surface_.EndDoc();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(At(3, 1 + i), SurfaceColor(code(i))) << "colour " << i;
        EXPECT_EQ(At(9, 1 + i), SurfaceColor(code(i))) << "colour " << i << ", second pass";
    }
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_GT(heights[i], heights[i - 1]);
    EXPECT_FLOAT_EQ(heights[12], heights[0]);
    EXPECT_FLOAT_EQ(heights[13], heights[11]);
}

TEST_F(PainterSurfaceTest, CirclesFillOnlyWhenSolid)
{
    surface_.Circle(4, 4, 1, 0x000000);
    // The first circle was drawn with the starting fill style and must stay hollow; the fill
    // colour matters from here on.
    surface_.SetFillStyle(Surface::FillSolid);
    surface_.SetFillColor(0x0000FF);
    surface_.Circle(10, 4, 1, 0x000000);
    surface_.EndDoc();
    EXPECT_EQ(At(4, 4), QColor(Qt::white));
    EXPECT_EQ(At(10, 4), QColor(255, 0, 0));
    EXPECT_TRUE(DarkNear(5, 4)); // the outline in its own colour
}

TEST_F(PainterSurfaceTest, TextHangsBelowCurrentYAndPrintMovesDown)
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(20);
    surface_.SetFont(font);
    const float height = surface_.TextHeight(QStringLiteral("選手"));
    // 20 points are 20 / 72 * 2.54 = 0.71 cm, and with a tenth for line spacing about 0.78 cm.
    EXPECT_NEAR(height, 20.0 / 72 * 2.54 * 1.1, 0.2); // about one line of 20 points
    EXPECT_GT(surface_.TextWidth(QStringLiteral("選手名")), surface_.TextWidth(QStringLiteral("選手")));

    surface_.SetCurrentX(2);
    surface_.SetCurrentY(5);
    surface_.Print(QStringLiteral("■■■■"));
    EXPECT_NEAR(surface_.CurrentY(), 5 + height, 1e-4);
    surface_.EndDoc();

    // Ink only below the top line and above the bottom of the line.
    int top = image_.height(), bottom = -1;
    // Finds the first and last rows with ink. On a blank page top stays at the image height, and
    // the last expectation below fails.
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x)
            if (qGray(image_.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double dotsPerCm = 96 / 2.54;
    EXPECT_GE(top, int(5 * dotsPerCm));
    // One extra dot allows for the cut-off when converting to pixels.
    EXPECT_LE(bottom, int((5 + height) * dotsPerCm) + 1);
    // Ink has to begin in the upper half of the line; otherwise text placed too low could still
    // pass.
    EXPECT_LT(top, int((5 + height / 2) * dotsPerCm));
}

TEST_F(PainterSurfaceTest, ClsWhitensThePicture)
{
    // Blackens the page first, so that white at the sample point can come from nothing but Cls.
    surface_.Line(0, 0, 21, 29.8f, 0x000000, Surface::LineKind::FilledBox);
    surface_.SetCurrentY(4);
    surface_.Cls();
    surface_.EndDoc();
    EXPECT_EQ(At(10, 10), QColor(Qt::white));
    EXPECT_EQ(surface_.CurrentY(), 0.0f);
}

TEST(PainterSurface, AnUnusableDeviceRaisesInsteadOfDrawingNothing)
{
    QImage empty;
    EXPECT_THROW(PainterSurface surface(empty), KorvexError);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-dir/korvex/out.pdf"));
    // A try block rather than EXPECT_THROW, because the error's number and description are checked
    // as well.
    try {
        PainterSurface surface(printer);
        FAIL() << "painting began on a printer that cannot write";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::PrinterError);
        EXPECT_FALSE(error.Description().isEmpty());
    }
}

TEST(PainterSurface, PrinterReportsItsQuality)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setOutputFileName(dir.filePath(QStringLiteral("q.pdf")));
    PainterSurface surface(printer);
    EXPECT_TRUE(surface.IsPrinter());
    EXPECT_EQ(surface.PrintQuality(), 600);
    // Finishes the PDF while the temporary directory still exists.
    surface.EndDoc();

    QImage image = Page(2, 2);
    PainterSurface picture(image);
    EXPECT_FALSE(picture.IsPrinter());
    EXPECT_EQ(picture.PrintQuality(), 0);
}

TEST(RecordingSurface, LogsInItsOwnUnitsWithFixedMetrics)
{
    RecordingSurface surface(10.5f, 14.9f);
    surface.Scale(0, 0, 21, 29.8f);
    surface.SetScaleLeft(-0.5f);
    surface.SetTextMetrics(0.25f, 0.5f);
    surface.SetDrawWidth(2);
    surface.Line(1, 2, 3, 4, 0x0000FF, Surface::LineKind::Box);
    surface.SetCurrentX(1);
    surface.SetCurrentY(1);
    surface.Print(QStringLiteral("abcd"));

    // The two drawing calls are logged; scale, width and position settings add no entry of their
    // own.
    ASSERT_EQ(surface.Ops().size(), 2u);
    const SurfaceOp& box = surface.Ops()[0];
    EXPECT_EQ(box.kind, SurfaceOp::Kind::Box);
    EXPECT_NEAR(box.x1, 1, 1e-4);
    EXPECT_NEAR(box.y2, 4, 1e-4);
    EXPECT_EQ(box.color, 0x0000FFu);
    EXPECT_EQ(box.drawWidth, 2);
    const SurfaceOp& text = surface.Ops()[1];
    EXPECT_EQ(text.text, QStringLiteral("abcd"));
    // Four characters of 0.25 starting at x = 1 end at 2, and the line height of 0.5 takes
    // CurrentY from 1 to 1.5.
    EXPECT_NEAR(text.x2, 2.0, 1e-4);
    EXPECT_NEAR(surface.CurrentY(), 1.5, 1e-4);
    EXPECT_NEAR(surface.ScaleX(), 0.5, 1e-3);
}

} // namespace
