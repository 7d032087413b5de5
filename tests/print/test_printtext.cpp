// Text laid out in a rectangle: line ends, greedy wrapping, the nine
// alignment codes and blocks that run past their box.
#include "print/support/recordingpage.h"

namespace {

using Kind = SurfaceOp::Kind;

class PrintText : public RecordingPage
{
protected:
    // The page is begun in the constructor, so a test body can draw through engine_ from its first
    // statement.
    PrintText() { Begin(); }

    // Reduces the log to its strings in drawing order, one entry for each printed line, so
    // wrapping can be checked apart from positions.
    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        for (const SurfaceOp& op : Texts())
            lines.push_back(op.text);
        return lines;
    }
};

// The colour and font passed in both differ from the current ones. A draw that applied them before
// noticing the empty string would therefore fail the last two checks, even with nothing logged.
TEST_F(PrintText, EmptyTextDrawsNothingAndChangesNothing)
{
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"), 30);
    engine_.SetForeColor(0x00FF00);
    const QFont before = surface_.Font();
    engine_.DrawTextXYWH(1, 1, 2, 1, QString(), AlignmentCode::MiddleCenter, 0x0000FF, &font);
    EXPECT_TRUE(surface_.Ops().empty());
    EXPECT_EQ(surface_.ForeColor(), 0x00FF00u);
    EXPECT_EQ(surface_.Font(), before);
}

TEST_F(PrintText, WrapsGreedilyAndMeasuresEachLineFromItsOwnStart)
{
    // Six wide characters then 28 narrow ones in a box 2 wide (wrapping width 2.01).
    surface_.SetCharWidths([](QChar ch) { return ch == u'W' ? 0.3f : 0.1f; });
    const QString text = QString(6, u'W') + QString(28, u'i');
    engine_.DrawTextXYWH(0, 0, 2, 5, text, AlignmentCode::TopLeft);
    // The first line holds 6 × 0.3 + 2 × 0.1 = 2.0, and a third narrow character would make 2.1,
    // past 2.01. The next line takes 20 × 0.1 = 2.0 and leaves 28 - 2 - 20 = 6. Reusing the first
    // line's count of 8 characters would break the second line too early.
    const std::vector<QString> expected{QString(6, u'W') + QString(2, u'i'), QString(20, u'i'), QString(6, u'i')};
    EXPECT_EQ(Lines(), expected);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].x1, 0.01, 1e-4);
        EXPECT_NEAR(texts[i].y1, 0.4 * i, 1e-4);
    }
}

TEST_F(PrintText, ATextNarrowerThanTheWrappingWidthStaysWhole)
{
    // 2.0 wide in a box 2 wide: the 0.01 of slack keeps it on one line.
    surface_.SetTextMetrics(0.25f, 0.4f);
    engine_.DrawTextXYWH(0, 0, 2, 1, QStringLiteral("abcdefgh"), AlignmentCode::TopLeft);
    EXPECT_EQ(Lines(), std::vector<QString>{QStringLiteral("abcdefgh")});
}

TEST_F(PrintText, AFirstCharacterWiderThanTheBoxRunsPastItSideways)
{
    surface_.SetCharWidths([](QChar ch) { return ch == u'M' ? 3.0f : 0.1f; });
    // The M alone is 3.0 wide against a wrapping width of 2.01, yet no break follows it: the two
    // narrow characters stay on its line.
    engine_.DrawTextXYWH(0, 0, 2, 1, QStringLiteral("Mii"), AlignmentCode::TopLeft);
    EXPECT_EQ(Lines(), std::vector<QString>{QStringLiteral("Mii")});
}

TEST_F(PrintText, LineEndsSplitAndEmptyPiecesLeaveNoBlankLine)
{
    engine_.DrawTextXYWH(0, 0, 5, 5, QStringLiteral("ab\r\n\r\ncd\r\n"), AlignmentCode::TopLeft);
    EXPECT_EQ(Lines(), (std::vector<QString>{QStringLiteral("ab"), QStringLiteral("cd")}));
    // The empty piece between the two line ends takes no height either: "cd" sits one line height
    // down at 0.4, not at 0.8.
    EXPECT_NEAR(Texts()[1].y1, 0.4, 1e-4);
}

TEST_F(PrintText, TwoLinesCentredAsABlockAndEachOnItsOwnWidth)
{
    // "チーム" then "ファウル" in a box 0.8 wide (3 and 4 characters at 0.2).
    engine_.SetOffset(1, 1);
    engine_.DrawTextXYWH(0, 0, 2, 2, QStringLiteral("チーム\r\nファウル"), AlignmentCode::MiddleCenter);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The block is 2 × 0.4 = 0.8 high, so it starts at 1 + 0.6 = 1.6 and its second line at 2.0;
    // the leading 1 is the offset.
    EXPECT_NEAR(texts[0].y1, 1 + (2 - 0.8) / 2, 1e-4);
    EXPECT_NEAR(texts[1].y1, 1 + (2 - 0.8) / 2 + 0.4, 1e-4);
    // Centring uses the wrapping width 2.01 and then adds the 0.01 inset: 1.715 for the three
    // characters and 1.615 for the four.
    EXPECT_NEAR(texts[0].x1, 1 + (2.01 - 0.6) / 2 + 0.01, 1e-4);
    EXPECT_NEAR(texts[1].x1, 1 + (2.01 - 0.8) / 2 + 0.01, 1e-4);
}

// The expected left and top leave out the offset; the test adds 0.5 and 0.25 to them.
struct AlignCase {
    int align;
    double left, top;
};

class AlignmentTest : public PrintText, public ::testing::WithParamInterface<AlignCase> {};

// One line 0.8 wide and 0.4 high in the box (1, 1) to (5, 3), offset (0.5, 0.25).
TEST_P(AlignmentTest, PlacesTheLine)
{
    engine_.SetOffset(0.5f, 0.25f);
    engine_.DrawTextXYWH(1, 1, 4, 2, QStringLiteral("abcd"), GetParam().align);
    const SurfaceOp& text = Only(Kind::Text);
    EXPECT_NEAR(text.x1, GetParam().left + 0.5, 1e-4);
    EXPECT_NEAR(text.y1, GetParam().top + 0.25, 1e-4);
}

// Codes 1 and 2 are right then centre in the top row, while the middle and bottom rows run left,
// centre, right. Right is 5 - 0.8 - 0.01 = 4.19 and centre 1 + 1.605 + 0.01 = 2.615. Middle is 1 +
// (2 - 0.4) / 2 = 1.8 and bottom 3 - 0.4 = 2.6.
INSTANTIATE_TEST_SUITE_P(Codes, AlignmentTest, ::testing::Values(
    AlignCase{0, 1.01, 1}, AlignCase{1, 4.19, 1}, AlignCase{2, 1 + (4.01 - 0.8) / 2 + 0.01, 1},
    AlignCase{3, 1.01, 1.8}, AlignCase{4, 1 + (4.01 - 0.8) / 2 + 0.01, 1.8}, AlignCase{5, 4.19, 1.8},
    AlignCase{6, 1.01, 2.6}, AlignCase{7, 1 + (4.01 - 0.8) / 2 + 0.01, 2.6}, AlignCase{8, 4.19, 2.6}),
    [](const auto& info) { return "Code" + std::to_string(info.param.align); });

TEST_F(PrintText, WrappedLinesAreLoggedBeyondTheCallersString)
{
    {
        QString text(30, u'x');
        text[0] = u'a';
        engine_.DrawTextXYWH(0, 0, 2, 5, text, AlignmentCode::TopLeft);
        // Overwriting the string and then ending its scope would show in Lines() if the log merely
        // pointed into the caller's buffer. The text breaks after 10 characters because 10 × 0.2 =
        // 2.0.
        text.fill(u'z');
    }
    EXPECT_EQ(Lines(), (std::vector<QString>{QStringLiteral("axxxxxxxxx"), QString(10, u'x'), QString(10, u'x')}));
}

TEST_F(PrintText, BottomCentreInAShortCell)
{
    surface_.SetTextMetrics(0.2f, 0.3f);
    engine_.DrawTextXYWH(2, 1, 1, 0.4f, QStringLiteral("12"), AlignmentCode::BottomCenter);
    const SurfaceOp& text = Only(Kind::Text);
    // The bottom edge is 1 + 0.4 = 1.4, so the 0.3 high line starts at 1.1.
    EXPECT_NEAR(text.y1, 1.4 - 0.3, 1e-4);
    EXPECT_NEAR(text.x1, 2 + (1.01 - 0.4) / 2 + 0.01, 1e-4);
}

TEST_F(PrintText, MiddleRightEndsOneHundredthShortOfTheRightEdge)
{
    surface_.SetTextMetrics(0.25f, 0.4f);
    engine_.DrawTextXYWH(2, 0, 2, 1, QStringLiteral("123456"), AlignmentCode::MiddleRight);
    // Six characters are 1.5 wide and the right edge is at 4, so the line starts at 4 - 1.5 -
    // 0.01.
    EXPECT_NEAR(Only(Kind::Text).x1, 2.49, 1e-4);
}

TEST_F(PrintText, TallBlocksRunPastTheirBox)
{
    // Three lines (1.2 high) in a box 0.4 high from y 5 to 5.4.
    const QString text = QStringLiteral("a\r\nb\r\nc");
    engine_.DrawTextXYWH(0, 5, 2, 0.4f, text, AlignmentCode::TopLeft);
    engine_.DrawTextXYWH(0, 5, 2, 0.4f, text, AlignmentCode::MiddleLeft);
    engine_.DrawTextXYWH(0, 5, 2, 0.4f, text, AlignmentCode::BottomLeft);
    const auto texts = Texts();
    // Three lines for each of the three calls: entries 0 to 2 are top, 3 to 5 middle and 6 to 8
    // bottom. The overflow goes below the box for top, evenly both ways for middle (5 + (0.4 -
    // 1.2) / 2 = 4.6) and above it for bottom.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_NEAR(texts[0].y1, 5, 1e-4);
    EXPECT_NEAR(texts[3].y1, 5 - 0.4, 1e-4);
    EXPECT_NEAR(texts[6].y1, 5.4 - 1.2, 1e-4);
    EXPECT_NEAR(texts[8].y2, 5.4, 1e-4);
}

TEST_F(PrintText, BoxTextOutlinesInTheSurfaceColourAndWritesInItsOwn)
{
    // The surface colour must differ from the text colour, or the test could not tell which of
    // them drew the outline, nor whether the surface colour is back afterwards.
    engine_.SetForeColor(0);
    engine_.DrawBoxTextXYWH(1, 1, 2, 1, QStringLiteral("x"), AlignmentCode::MiddleCenter, 0x0000FF);
    EXPECT_EQ(Only(Kind::Box).color, 0u);
    ExpectPoints(Only(Kind::Box), 1, 1, 3, 2);
    EXPECT_EQ(Only(Kind::Text).color, 0x0000FFu);
    EXPECT_EQ(surface_.ForeColor(), 0u);
}

// Characters as wide as their font is large: 0.02 a point.
class SizedRecording : public RecordingSurface
{
public:
    using RecordingSurface::RecordingSurface;

protected:
    double MeasureWidth(const QString& text) const override
    {
        return text.size() * Font().pointSizeF() * 0.02 * UnitX();
    }
};

TEST(PrintTextFont, WrapsAndAlignsInTheGivenFontAtTheZoom)
{
    // On the half picture a 20-point font is set at 10 points: 0.2 a
    // character, so 10 of them fill a box 2 wide; the surface's 5-point
    // font would have kept them on one line.
    SizedRecording half(10.5f, 14.9f);
    half.Scale(0, 0, 21, 29.8f);
    PrintEngine engine;
    engine.BeginPage(half, 0, 0, 0, 0, false);
    QFont small(QStringLiteral("ＭＳ Ｐゴシック"));
    small.setPointSizeF(10);
    engine.SetFont(small);
    QFont large(QStringLiteral("ＭＳ Ｐ明朝"));
    large.setPointSizeF(20);
    engine.DrawTextXYWH(1, 1, 2, 2, QString(13, u'x'), AlignmentCode::TopRight, {}, &large);
    ASSERT_EQ(half.Ops().size(), 2u);
    EXPECT_EQ(half.Ops()[0].text, QString(10, u'x'));
    EXPECT_EQ(half.Ops()[1].text, QString(3, u'x'));
    // The last three characters are 0.6 wide and end 0.01 short of the right edge at 1 + 2 = 3.
    EXPECT_NEAR(half.Ops()[1].x1, 3 - 0.6 - 0.01, 1e-4);
    // The 10-point font given to SetFont stands at 5 points at half zoom, and it is current again
    // once the call with its own font has returned.
    EXPECT_DOUBLE_EQ(half.Font().pointSizeF(), 5);
}

} // namespace
