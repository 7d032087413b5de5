// A small report drawn as a person would look at it: onto preview pictures
// at the three zooms, in colour and in black and white, and onto a PDF
// printer. The pictures are kept in the render folder for a look.
#include "platform/surfacepainter.h"
#include "print/iprintcommander.h"
#include "print/printcommandparser.h"
#include "pdftools.h"
#include "renderdir.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double DotsPerCm = 96 / 2.54;
constexpr float PreviewLeftMargin = 0.5f;

QFont Face(const char* family, double points, bool bold = false)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Title, a band, a framed team block with a red circle, coloured text and
// a box running into the right margin.
class SampleReport : public IPrintCommander
{
public:
    void ExecuteCommand(PrintEngine& engine) override
    {
        const QFont title = Face("ＭＳ Ｐゴシック", 20, true);
        const QFont caption = Face("ＭＳ Ｐ明朝", 9.75);
        engine.SetFont(caption);
        engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("SCORE SHEET"), AlignmentCode::MiddleCenter,
                            {}, &title);
        engine.drawBackColorBox(1, 2, 10, 3);
        engine.SetOffset(1, 4);
        engine.DrawBoxXYWH(0, 0, 8, 4);
        engine.SetMatrix(0, 0, 8, 4, 4, 2);
        engine.DrawMatrixBoxText(1, 1, 2, 1, QStringLiteral("チーム\r\nファウル"), AlignmentCode::MiddleCenter,
                                 0xFF0000);
        engine.DrawMatrixCircle(4, 2, 1, 1, 0.2f, {}, true);
        engine.DrawMatrixBorder(1, 2, 3, 1, BorderSide::Bottom, 0xFF0000, 2);
        engine.DrawMatrixText(1, 2, 3, 1, QStringLiteral("赤い文字 red text"), AlignmentCode::MiddleLeft, 0x0000FF);
        engine.ResetOffset();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(QColor(0, 160, 0));
        engine.DrawPicture(15, 5, 2, 2, picture);
        engine.DrawBoxXYWH(0, 10, 19.6f, 1, 0xC0C0C0);
        // Into the right margin: EndPage covers the part past the page.
        engine.SetForeColor(0);
        for (float y = 12; y < 13; y += 0.02f)
            engine.DrawBorderXYWH(18, y, 3, 0, BorderSide::Top);
    }
};

struct PreviewCase {
    const char* name;
    double zoom;
    bool monochrome;
};

class PreviewRender : public ::testing::TestWithParam<PreviewCase>
{
protected:
    void SetUp() override
    {
        const double zoom = GetParam().zoom;
        image_ = NewSurfacePicture(21 * zoom, 29.8 * zoom);
        PainterSurface surface(image_);
        surface.Scale(0, 0, 21, 29.8f);
        surface.Cls();
        SampleReport report;
        PrintCommandParser runner;
        runner.Execute(report, surface, PreviewLeftMargin, 0, 0.4f, 0, GetParam().monochrome);
        surface.EndDoc();
        image_.save(QDir(RenderDir()).filePath(QStringLiteral("preview-%1.png").arg(QString::fromUtf8(GetParam().name))));
    }

    // The pixel at report centimetres (the origin is inside the left margin).
    QColor At(double x, double y) const
    {
        const double zoom = GetParam().zoom;
        return image_.pixelColor(int((x + PreviewLeftMargin) * zoom * DotsPerCm),
                                 int(y * zoom * DotsPerCm));
    }
    // Whether any pixel in the report-centimetre box passes the test.
    template <typename Test>
    bool Any(double x1, double y1, double x2, double y2, Test test) const
    {
        const double zoom = GetParam().zoom;
        for (int y = int(y1 * zoom * DotsPerCm); y <= int(y2 * zoom * DotsPerCm); ++y)
            for (int x = int((x1 + PreviewLeftMargin) * zoom * DotsPerCm);
                 x <= int((x2 + PreviewLeftMargin) * zoom * DotsPerCm); ++x)
                if (test(image_.pixelColor(x, y)))
                    return true;
        return false;
    }
    bool InkIn(double x1, double y1, double x2, double y2) const
    {
        return Any(x1, y1, x2, y2, [](QColor c) { return qGray(c.rgb()) < 128; });
    }
    bool AllWhite(double x1, double y1, double x2, double y2) const
    {
        return !Any(x1, y1, x2, y2, [](QColor c) { return c != QColor(Qt::white); });
    }

    QImage image_;
};

TEST_P(PreviewRender, LooksLikeTheReport)
{
    const bool mono = GetParam().monochrome;
    // The band keeps its light colour in black and white too.
    EXPECT_EQ(At(5, 2.5), QColor(0xD8, 0xE4, 0xF8));
    // The picture is stretched and never mapped.
    EXPECT_EQ(At(15.2, 5.2), QColor(0, 160, 0));
    EXPECT_EQ(At(16.8, 6.8), QColor(0, 160, 0));
    EXPECT_TRUE(AllWhite(17.2, 5.2, 17.5, 6.8));
    // The filled circle: red, or black in black and white.
    EXPECT_EQ(At(8, 7), mono ? QColor(Qt::black) : QColor(Qt::red));
    // Title ink around the page's middle, none in the band's row.
    EXPECT_TRUE(InkIn(7, 0.4, 13, 0.9));
    // The frame's left edge.
    EXPECT_TRUE(InkIn(0.95, 5, 1.05, 5.2));
    // The red text: reddish ink in colour, only greys in black and white.
    const bool reddish = Any(1.1, 6.2, 3, 7.8, [](QColor c) { return c.red() > c.blue() + 60; });
    const bool grey = Any(1.1, 6.2, 3, 7.8, [](QColor c) { return c.red() == c.blue() && c.red() < 200; });
    EXPECT_EQ(reddish, !mono);
    EXPECT_EQ(grey, mono);
    // The light grey outline: visible in colour, white in black and white.
    EXPECT_EQ(AllWhite(5, 9.9, 5.1, 10.1), mono);
    // The black stripe is cut off where the right margin begins.
    EXPECT_TRUE(InkIn(19, 12.2, 19.5, 12.8));
    EXPECT_TRUE(AllWhite(20.15, 12, 20.45, 13));
}

INSTANTIATE_TEST_SUITE_P(Zooms, PreviewRender, ::testing::Values(
    PreviewCase{"50", 0.5, false}, PreviewCase{"100", 1, false}, PreviewCase{"200", 2, false},
    PreviewCase{"100-bw", 1, true}, PreviewCase{"50-bw", 0.5, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return "Zoom" + name;
    });

TEST(PreviewRender, TextGrowsWithTheZoom)
{
    // The same title measured on the half and the double picture: the text's
    // share of the page stays the same.
    std::vector<float> widths;
    for (double zoom : {0.5, 2.0}) {
        QImage image = NewSurfacePicture(21 * zoom, 29.8 * zoom);
        PainterSurface surface(image);
        surface.Scale(0, 0, 21, 29.8f);
        PrintEngine engine;
        engine.BeginPage(surface, 0, 0, 0, 0, false);
        engine.SetFont(Face("ＭＳ Ｐゴシック", 20));
        widths.push_back(surface.TextWidth(QStringLiteral("SCORE SHEET")));
    }
    EXPECT_NEAR(widths[0], widths[1], widths[1] * 0.08);
}

// A4 portrait at 600 dots per inch with a printable area of 20 by 28.5 cm,
// as printing scales it.
void SetUpA4Pdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
}

TEST(PrinterRender, A4PdfAt600DpiWithTheJapaneseFaces)
{
    // Written apart, so that runs side by side never share a file; a copy is
    // left in the render folder for a look.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pdf = work.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpA4Pdf(printer, pdf);
        PainterSurface surface(printer);
        EXPECT_EQ(surface.PrintQuality(), 600);
        surface.Scale(0, 0, 20, 28.5f);
        SampleReport report;
        PrintCommandParser runner;
        runner.Execute(report, surface, 0, 0, 0, 0, false);
        EXPECT_NEAR(runner.Engine()->FontScale(), 1.0, 0.01);
        surface.EndDoc();
    }
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    const QString kept = QDir(RenderDir()).filePath(QStringLiteral("printed.pdf"));
    QFile::remove(kept);
    QFile::copy(pdf, kept);

    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";

    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12]")))) << info.toStdString();

    const QString fonts = PdfFonts(pdf);
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAPGothic"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAPMincho"))) << fonts.toStdString();

    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    // The circle at report (8, 7), inside margins of 0.5 and 0.6 cm.
    const QColor circle = page.pixelColor(int((8 + 0.5) * DotsPerCm), int((7 + 0.6) * DotsPerCm));
    EXPECT_GT(circle.red(), 200);
    EXPECT_LT(circle.green(), 60);
    const QColor band = page.pixelColor(int((5 + 0.5) * DotsPerCm), int((2.5 + 0.6) * DotsPerCm));
    EXPECT_NEAR(band.blue(), 0xF8, 4);
    EXPECT_NEAR(band.red(), 0xD8, 4);
}

TEST(PrinterRender, ZeroMarginsLeaveNoHairlineAtThePageEdge)
{
    // With no margins the right mask has no width: it must not cut a white
    // line through what was drawn across the page's right edge.
    class AcrossTheEdge : public IPrintCommander
    {
    public:
        void ExecuteCommand(PrintEngine& engine) override
        {
            QImage black(4, 4, QImage::Format_RGB32);
            black.fill(Qt::black);
            engine.DrawPicture(19, 1, 2, 1, black);
        }
    };
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pdf = work.filePath(QStringLiteral("edge.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpA4Pdf(printer, pdf);
        PainterSurface surface(printer);
        surface.Scale(0, 0, 20, 28.5f);
        AcrossTheEdge report;
        PrintCommandParser runner;
        runner.Execute(report, surface, 0, 0, 0, 0, false);
        surface.EndDoc();
    }
    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    // Report x 19.2 to 20.4 on the row at y 1.5, inside margins of 0.5 and
    // 0.6 cm; even a faint seam shows on black.
    const int y = int((1.5 + 0.6) * DotsPerCm);
    for (int x = int((19.2 + 0.5) * DotsPerCm); x <= int((20.4 + 0.5) * DotsPerCm); ++x)
        EXPECT_LT(qGray(page.pixel(x, y)), 16) << "lighter pixel at x " << x;
}

} // namespace
