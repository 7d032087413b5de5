// Page set-up, margin masks, colour mapping, line widths and the save and
// restore around each primitive.
#include "print/support/recordingpage.h"

#include "util/errors.h"

#include <QImage>

#include <limits>

namespace {

using Kind = SurfaceOp::Kind;

struct ZoomCase {
    const char* name;
    float widthCm, heightCm;
    bool centimetreScale;
    float fontScale;
};

class FontScaleTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(FontScaleTest, FollowsTheZoomOfTheSurface)
{
    const ZoomCase& c = GetParam();
    RecordingSurface surface(c.widthCm, c.heightCm);
    // Otherwise the surface keeps the centimetre scale it starts with.
    if (!c.centimetreScale)
        surface.Scale(0, 0, 21.0f, 29.8f);
    PrintEngine engine;
    engine.BeginPage(surface, 0, 0, 0, 0, false);
    // 21 units on 10.5 cm make a unit half a centimetre, so the scale is 0.5 and a font of 9.75
    // points becomes 4.875.
    EXPECT_NEAR(engine.FontScale(), c.fontScale, 1e-3);

    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(9.75);
    engine.SetFont(font);
    EXPECT_NEAR(engine.Font().pointSizeF(), 9.75 * c.fontScale, 0.01);
    // The size comes from the given font, never from the surface's.
    engine.SetFont(font);
    EXPECT_NEAR(engine.Font().pointSizeF(), 9.75 * c.fontScale, 0.01);
}

// When the directions differ the smaller one counts: 21 by 14.9 cm gives 1.0 across and 0.5 down,
// so 0.5. On a centimetre scale the factor is 1 whatever the paper size.
INSTANTIATE_TEST_SUITE_P(Zooms, FontScaleTest, ::testing::Values(
    ZoomCase{"Half", 10.5f, 14.9f, false, 0.5f},
    ZoomCase{"Full", 21.0f, 29.8f, false, 1.0f},
    ZoomCase{"Double", 42.0f, 59.6f, false, 2.0f},
    ZoomCase{"SquashedTakesTheSmaller", 21.0f, 14.9f, false, 0.5f},
    ZoomCase{"CentimetresAreOneWhateverTheSize", 10.5f, 14.9f, true, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintEngineFontScale, EveryFontOfAPageKeepsItsOwnSize)
{
    // More fonts than the engine keeps scaled, then the first ones again.
    RecordingSurface half(10.5f, 14.9f);
    half.Scale(0, 0, 21, 29.8f);
    PrintEngine engine;
    engine.BeginPage(half, 0, 0, 0, 0, false);
    // Two families in twelve sizes, bold at the even ones, so a scaled font handed out for the
    // wrong request shows up in its size, family or weight.
    for (int pass = 0; pass < 2; ++pass)
        for (int size = 6; size < 18; ++size) {
            QFont font(pass ? QStringLiteral("ＭＳ Ｐ明朝") : QStringLiteral("ＭＳ Ｐゴシック"));
            font.setPointSize(size);
            font.setBold(size % 2 == 0);
            engine.SetFont(font);
            EXPECT_NEAR(engine.Font().pointSizeF(), size * engine.FontScale(), 1e-3) << size;
            EXPECT_EQ(engine.Font().family(), font.family());
            EXPECT_EQ(engine.Font().bold(), font.bold());
        }
}

TEST(PrintEngineFontScale, PrinterScaledToItsPageIsOne)
{
    // A printable area of 20 by 28.5 cm scaled to 20 by 28.5 units.
    RecordingSurface printer(20.0f, 28.5f);
    printer.SetPrinter(true, 600);
    printer.Scale(0, 0, 20.0f, 28.5f);
    PrintEngine engine;
    engine.BeginPage(printer, 0, 0, 0, 0, false);
    EXPECT_NEAR(engine.FontScale(), 1.0, 1e-3);
}

class PrintEnginePage : public RecordingPage {};

TEST_F(PrintEnginePage, MarginsMoveTheOriginAndEndPageMasksRightAndBottom)
{
    // A colour other than black, so that BeginPage setting it back to black can be seen.
    surface_.SetForeColor(0x123456);
    Begin(0.5f, 0, 0.4f, 0);
    EXPECT_EQ(surface_.ForeColor(), 0u);
    EXPECT_FLOAT_EQ(surface_.ScaleLeft(), -0.5f);
    EXPECT_FLOAT_EQ(surface_.ScaleTop(), 0.0f);
    // The page is the paper less both side margins: 21 - 0.5 - 0.4 = 20.1.
    EXPECT_NEAR(engine_.PageWidth(), 20.1, 1e-5);
    EXPECT_NEAR(engine_.PageHeight(), 29.8, 1e-5);

    engine_.EndPage();
    const auto masks = OpsOf(Kind::FilledBox);
    ASSERT_EQ(masks.size(), 2u);
    // The right mask covers the right margin, from the page edge at 20.1 to the paper edge at 21 -
    // 0.5 = 20.5. The bottom margin is 0, so the second mask has no height but is still drawn.
    ExpectPoints(masks[0], 20.1f, 0, 20.5f, 29.8f);
    ExpectPoints(masks[1], 0, 29.8f, 20.5f, 29.8f);
    for (const SurfaceOp& mask : masks)
        EXPECT_EQ(mask.color, 0xFFFFFFu);
}

TEST_F(PrintEnginePage, MasksAreWhiteInBlackAndWhiteAndIgnoreTheOffset)
{
    Begin(1, 2, 1, 2, true);
    // Text and boxes would move by this offset; the masks belong to the paper and must not.
    engine_.SetOffset(3, 3);
    engine_.EndPage();
    const auto masks = OpsOf(Kind::FilledBox);
    ASSERT_EQ(masks.size(), 2u);
    // The origin lies 1 in and 2 down, so the paper ends at 20 and 27.8. Margins of 1 and 2 put
    // the masks' inner edges at 19 and 25.8.
    ExpectPoints(masks[0], 19, 0, 20, 27.8f);
    ExpectPoints(masks[1], 0, 25.8f, 20, 27.8f);
    EXPECT_EQ(masks[0].color, 0xFFFFFFu);
}

TEST_F(PrintEnginePage, ZeroMarginsShrinkTheMasksToTheEdges)
{
    Begin();
    engine_.EndPage();
    const auto masks = OpsOf(Kind::FilledBox);
    ASSERT_EQ(masks.size(), 2u);
    ExpectPoints(masks[0], 21, 0, 21, 29.8f);
    ExpectPoints(masks[1], 0, 29.8f, 21, 29.8f);
}

TEST_F(PrintEnginePage, BeginPageKeepsOffsetAndMatrix)
{
    // Offset and matrix may be set before a page begins and must survive BeginPage; ResetOffset is
    // what clears the offset.
    engine_.SetOffset(1, 2);
    engine_.SetMatrix(1, 1, 2, 2, 2, 2);
    Begin();
    EXPECT_EQ(engine_.OffsetX(), 1.0f);
    EXPECT_EQ(engine_.MatrixCellWidth(), 1.0f);
    engine_.ResetOffset();
    EXPECT_EQ(engine_.OffsetX(), 0.0f);
    EXPECT_EQ(engine_.OffsetY(), 0.0f);
}

TEST(PrintEngine, DrawingBeforeBeginPageIsAnError)
{
    // The engine has no surface until BeginPage gives it one, so it must raise an error rather
    // than draw.
    PrintEngine engine;
    EXPECT_THROW(engine.DrawBoxXYWH(0, 0, 1, 1), KorvexError);
    EXPECT_THROW(engine.EndPage(), KorvexError);
}

// Colours: black and white maps by lightness, text always to black.
struct ColourCase {
    const char* name;
    quint32 color;
    // The colour expected in black and white mode.
    quint32 monochrome;
};

class ColourMappingTest : public RecordingPage, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourMappingTest, LinesBoxesCirclesAndForeColorMapByLightness)
{
    const ColourCase& c = GetParam();
    Begin(0, 0, 0, 0, true);
    // The calls log a box, a line and a circle, one of each kind, so Only can pick out each
    // result. The circle is filled to test the fill colour as well.
    engine_.DrawBoxXYWH(1, 1, 1, 1, c.color);
    engine_.DrawBorderXYWH(1, 1, 1, 1, BorderSide::Top, c.color);
    engine_.DrawCircleAt(3, 3, 1, c.color, true);
    engine_.SetForeColor(c.color);
    EXPECT_EQ(engine_.ForeColor(), c.monochrome);
    EXPECT_EQ(Only(Kind::Box).color, c.monochrome);
    EXPECT_EQ(Only(Kind::Line).color, c.monochrome);
    EXPECT_EQ(Only(Kind::Circle).color, c.monochrome);
    EXPECT_EQ(Only(Kind::Circle).fillColor, c.monochrome);
}

TEST_P(ColourMappingTest, TextIsBlackWhateverItsColour)
{
    Begin(0, 0, 0, 0, true);
    // Even white text has to come out black, although a white line stays white in this mode.
    engine_.DrawTextXYWH(1, 1, 5, 1, QStringLiteral("abc"), AlignmentCode::TopLeft, GetParam().color);
    EXPECT_EQ(Only(Kind::Text).color, 0u);
}

TEST_P(ColourMappingTest, ColourModePassesEveryValue)
{
    const ColourCase& c = GetParam();
    Begin();
    engine_.DrawBoxXYWH(1, 1, 1, 1, c.color);
    engine_.DrawTextXYWH(1, 1, 5, 1, QStringLiteral("abc"), AlignmentCode::TopLeft, c.color);
    EXPECT_EQ(Only(Kind::Box).color, c.color);
    EXPECT_EQ(Only(Kind::Text).color, c.color);
}

// The limit lies between the two greys: 191 becomes black and 192 white. Red and blue fall on the
// dark side, the band colour on the light one.
INSTANTIATE_TEST_SUITE_P(Colours, ColourMappingTest, ::testing::Values(
    ColourCase{"Red", 0x0000FF, 0x000000},
    ColourCase{"Blue", 0xFF0000, 0x000000},
    ColourCase{"Grey192", 0xC0C0C0, 0xFFFFFF},
    ColourCase{"Grey191", 0xBFBFBF, 0x000000},
    ColourCase{"White", 0xFFFFFF, 0xFFFFFF},
    ColourCase{"Band", 0xF8E4D8, 0xFFFFFF},
    ColourCase{"Black", 0x000000, 0x000000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintEnginePage, BandsAndPicturesAreNeverMapped)
{
    Begin(0, 0, 0, 0, true);
    engine_.SetForeColor(0x0000FF);
    engine_.SetOffset(1, 1);
    // The band comes out as 0xF8E4D8 although black is passed last. In black and white mode a
    // mapped band would be white, so this value shows that no mapping took place.
    engine_.drawBackColorBox(0, 0, 2, 1, 0x000000);
    engine_.DrawTextXYWH(0, 0, 5, 1, QStringLiteral("a"), AlignmentCode::TopLeft);
    // Read in full before the next call of Only, which replaces the operation this refers to.
    const SurfaceOp& band = Only(Kind::FilledBox);
    EXPECT_EQ(band.color, 0xF8E4D8u);
    // The offset of 1, 1 moves the band from 0, 0 to 2, 1 over to 1, 1 to 3, 2.
    ExpectPoints(band, 1, 1, 3, 2);
    EXPECT_EQ(Only(Kind::Text).color, 0u); // the ForeColor set before, mapped then
    EXPECT_EQ(surface_.ForeColor(), 0u);
}

// Line widths in screen pixels become device dots.
struct WidthCase {
    const char* name;
    bool printer;
    int quality;
    float width;
    // The draw width the logged line must have.
    int dots;
};

class DeviceWidthTest : public RecordingPage, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(DeviceWidthTest, ConvertsThroughThePrintQuality)
{
    const WidthCase& c = GetParam();
    surface_.SetPrinter(c.printer, c.quality);
    // A width unlike the expected ones, to show that the surface gets its own width back after the
    // call.
    surface_.SetDrawWidth(3);
    Begin();
    engine_.DrawBorderXYWH(1, 1, 1, 1, BorderSide::Left, {}, c.width);
    EXPECT_EQ(Only(Kind::Line).drawWidth, c.dots);
    EXPECT_EQ(surface_.DrawWidth(), 3);
}

// On a printer the dots are width * quality / 96, rounded with halves going to the even number and
// at least 1. Width 1 at 600 gives 6.25, so 6; width 2 at 600 gives 12.5, so 12. A quality of 0
// counts as 400: 2 * 400 / 96 = 8.3, so 8. A picture takes the rounded width without conversion.
INSTANTIATE_TEST_SUITE_P(Widths, DeviceWidthTest, ::testing::Values(
    WidthCase{"PictureKeepsTwo", false, 0, 2, 2},
    WidthCase{"PictureRoundsHalfToEven", false, 0, 2.5f, 2},
    WidthCase{"Printer300", true, 300, 2, 6},
    WidthCase{"Printer600One", true, 600, 1, 6},
    WidthCase{"Printer600TwoHalfToEven", true, 600, 2, 12},
    WidthCase{"Printer1200", true, 1200, 1, 12},
    WidthCase{"PrinterQualityZeroIs400", true, 0, 2, 8},
    WidthCase{"HalfADotGoesToZeroThenOne", true, 600, 0.08f, 1},
    WidthCase{"TinyBecomesOne", true, 600, 0.01f, 1},
    // A width no whole number can hold fails the conversion quietly: one dot.
    WidthCase{"PrinterOverflowIsOne", true, 600, 1e30f, 1},
    WidthCase{"PrinterNotANumberIsOne", true, 600, std::numeric_limits<float>::quiet_NaN(), 1},
    WidthCase{"PictureOverflowIsOne", false, 0, 1e30f, 1},
    WidthCase{"PictureNotANumberIsOne", false, 0, std::numeric_limits<float>::quiet_NaN(), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintEnginePage, APictureWidthRoundingToNothingIsRefusedByTheSurface)
{
    // On the picture the rounded width is taken as it is, and the surface
    // takes no width below one dot; what was set before stays set.
    Begin();
    // 0.4 rounds to 0, which SetDrawWidth refuses. The colour was set before the width, and the
    // exception skips restoring it, so ForeColor stays red and nothing is drawn.
    EXPECT_THROW(engine_.DrawBorderXYWH(1, 1, 1, 1, BorderSide::Top, 0x0000FF, 0.4f), KorvexError);
    EXPECT_TRUE(surface_.Ops().empty());
    EXPECT_EQ(surface_.ForeColor(), 0x0000FFu);
    EXPECT_EQ(surface_.DrawWidth(), 1);
}

TEST_F(PrintEnginePage, EmptyColourWidthAndFontKeepTheSurfaces)
{
    // BeginPage has to come first, since it sets ForeColor to black and would undo the green set
    // below.
    Begin();
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPointSizeF(12);
    engine_.SetFont(font);
    engine_.SetForeColor(0x00FF00);
    surface_.SetDrawWidth(4);

    // Neither colour nor width is given, so the line must use the green and the four dots set
    // above.
    engine_.DrawBorderXYWH(1, 1, 1, 1, BorderSide::Top);
    engine_.DrawTextXYWH(1, 1, 5, 1, QStringLiteral("abc"), AlignmentCode::TopLeft);
    EXPECT_EQ(Only(Kind::Line).color, 0x00FF00u);
    EXPECT_EQ(Only(Kind::Line).drawWidth, 4);
    EXPECT_EQ(Only(Kind::Text).fontFamily, font.family());
    EXPECT_DOUBLE_EQ(Only(Kind::Text).fontSize, 12);
    EXPECT_EQ(surface_.ForeColor(), 0x00FF00u);
    EXPECT_EQ(surface_.DrawWidth(), 4);
}

TEST_F(PrintEnginePage, GivenColourWidthAndFontHoldForOneCallOnly)
{
    // A surface of half size, because the fixture's own has scale 1 and would hide a font that is
    // scaled twice.
    RecordingSurface half(10.5f, 14.9f);
    half.Scale(0, 0, 21, 29.8f);
    PrintEngine engine;
    engine.BeginPage(half, 0, 0, 0, 0, false);
    QFont base(QStringLiteral("ＭＳ Ｐゴシック"));
    base.setPointSizeF(10);
    engine.SetFont(base);
    QFont bold(QStringLiteral("ＭＳ Ｐ明朝"));
    bold.setPointSizeF(16);
    bold.setBold(true);

    // Passes the same font twice: 16 points become 8 both times. Were the scaled size kept in the
    // font, the second text would have 4.
    for (int i = 0; i < 2; ++i)
        engine.DrawTextXYWH(1, 1, 5, 1, QStringLiteral("abc"), AlignmentCode::TopLeft, 0x0000FF, &bold);
    engine.DrawBorderXYWH(1, 1, 1, 1, BorderSide::Top, 0xFF0000, 2);

    ASSERT_EQ(half.Ops().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(half.Ops()[i].fontSize, 8); // scaled once, never twice
        EXPECT_TRUE(half.Ops()[i].bold);
        EXPECT_EQ(half.Ops()[i].color, 0x0000FFu);
    }
    EXPECT_EQ(half.Ops()[2].color, 0xFF0000u);
    EXPECT_EQ(half.Ops()[2].drawWidth, 2);
    // Back to the base font at its scaled size, 10 * 0.5 = 5, with colour and width restored too.
    EXPECT_DOUBLE_EQ(half.Font().pointSizeF(), 5);
    EXPECT_FALSE(half.Font().bold());
    EXPECT_EQ(half.ForeColor(), 0u);
    EXPECT_EQ(half.DrawWidth(), 1);
}

TEST_F(PrintEnginePage, FilledCircleRestoresTheFill)
{
    Begin();
    // A fill colour of its own, which must be back after the filled circle has used red.
    surface_.SetFillColor(0x00FF00);
    engine_.DrawCircleAt(2, 2, 1, 0x0000FF, true);
    engine_.DrawCircleAt(4, 4, 1, 0x0000FF, false);
    const auto circles = OpsOf(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].fillStyle, Surface::FillSolid);
    EXPECT_EQ(circles[0].fillColor, 0x0000FFu);
    // Fails if the solid style of the first circle leaks into the second.
    EXPECT_EQ(circles[1].fillStyle, Surface::FillTransparent);
    EXPECT_EQ(surface_.FillStyle(), Surface::FillTransparent);
    EXPECT_EQ(surface_.FillColor(), 0x00FF00u);
}

// A rectangle given as left, top, right, bottom, and whether it lies wholly off the page.
struct OutsideCase {
    const char* name;
    PrintRect rect;
    bool outside;
};

class OutsidePageTest : public RecordingPage, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsidePageTest, TouchingCountsAsInside)
{
    // The page runs from 0 to 20.1 across and from 0 to 29.8 down. The left margin, from -0.5 to
    // 0, is on the paper but counts as outside.
    Begin(0.5f, 0, 0.4f, 0);
    engine_.SetOffset(100, 100); // not taken into account
    EXPECT_EQ(engine_.IsOutsidePage(GetParam().rect), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(Rects, OutsidePageTest, ::testing::Values(
    OutsideCase{"TouchesTopLeft", {-1, -1, 0, 0}, false},
    OutsideCase{"LeftOfThePage", {-1, -1, -0.1f, 5}, true},
    OutsideCase{"AboveThePage", {1, -2, 3, -0.1f}, true},
    OutsideCase{"PastTheRight", {20.2f, 1, 21, 2}, true},
    OutsideCase{"AtTheRightEdge", {20.1f, 1, 21, 2}, false},
    OutsideCase{"BelowThePage", {1, 29.9f, 2, 30}, true},
    OutsideCase{"Inside", {1, 1, 2, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintEnginePage, PicturesStretchWithTheOffset)
{
    Begin(0, 0, 0, 0, true);
    engine_.SetOffset(1, 2);
    QImage picture(4, 4, QImage::Format_RGB32);
    engine_.DrawPictureRect({1, 1, 3, 4}, picture);
    // The offset of 1, 2 is added to both corners: 1, 1 becomes 2, 3 and 3, 4 becomes 4, 6, so the
    // size is kept.
    ExpectPoints(Only(Kind::Picture), 2, 3, 4, 6);
}

} // namespace
