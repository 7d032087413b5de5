// Text laid out in a rectangle: line ends, greedy wrapping, the nine
// alignment codes and blocks that run past their box.
#include "print/support/recordingpage.h"

#include <functional>
#include <random>

namespace {

using Kind = SurfaceOp::Kind;

class PrintText : public RecordingPage
{
protected:
    PrintText() { Begin(); }

    // Texts in the order they were drawn, one entry per laid-out line, gathered from everything
    // logged so far.
    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        for (const SurfaceOp& op : Texts())
            lines.push_back(op.text);
        return lines;
    }
};

TEST_F(PrintText, EmptyTextDrawsNothingAndChangesNothing)
{
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"), 30);
    engine_.SetForeColor(0x00FF00);
    const QFont before = surface_.Font();
    // The colour and font given here apply to one call; with nothing to draw, the surface must
    // keep its own.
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
    // Six W take 1.8 and two i bring the line to 2.0; a third would make 2.1, over 2.01. The next
    // line starts measuring at zero, so 20 i fit, and 28 - 2 - 20 = 6 remain.
    const std::vector<QString> expected{QString(6, u'W') + QString(2, u'i'), QString(20, u'i'), QString(6, u'i')};
    EXPECT_EQ(Lines(), expected);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Left-aligned text starts 0.01 inside the box.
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
    engine_.DrawTextXYWH(0, 0, 2, 1, QStringLiteral("Mii"), AlignmentCode::TopLeft);
    // Not even M (3.0) fits into 2.01, so the rest of the piece stays with it on one line instead
    // of wrapping after M.
    EXPECT_EQ(Lines(), std::vector<QString>{QStringLiteral("Mii")});
}

TEST_F(PrintText, LineEndsSplitAndEmptyPiecesLeaveNoBlankLine)
{
    engine_.DrawTextXYWH(0, 0, 5, 5, QStringLiteral("ab\r\n\r\ncd\r\n"), AlignmentCode::TopLeft);
    EXPECT_EQ(Lines(), (std::vector<QString>{QStringLiteral("ab"), QStringLiteral("cd")}));
    // The second line follows directly at 0.4: the empty piece between the two line ends takes up
    // no height.
    EXPECT_NEAR(Texts()[1].y1, 0.4, 1e-4);
}

TEST_F(PrintText, TwoLinesCentredAsABlockAndEachOnItsOwnWidth)
{
    // "チーム" then "ファウル" in a box 0.8 wide (3 and 4 characters at 0.2).
    engine_.SetOffset(1, 1);
    engine_.DrawTextXYWH(0, 0, 2, 2, QStringLiteral("チーム\r\nファウル"), AlignmentCode::MiddleCenter);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Two lines make a block 0.8 high, so the first starts at 1 + 0.6 = 1.6 and the second at 2.0.
    // Sideways each line is centred by itself, at 1.715 for the 0.6 wide one and 1.615 for the 0.8
    // wide one.
    EXPECT_NEAR(texts[0].y1, 1 + (2 - 0.8) / 2, 1e-4);
    EXPECT_NEAR(texts[1].y1, 1 + (2 - 0.8) / 2 + 0.4, 1e-4);
    EXPECT_NEAR(texts[0].x1, 1 + (2.01 - 0.6) / 2 + 0.01, 1e-4);
    EXPECT_NEAR(texts[1].x1, 1 + (2.01 - 0.8) / 2 + 0.01, 1e-4);
}

struct AlignCase {
    int align;
    // Expected position before the offset, which the test adds.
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

// The codes don't run evenly: the top row goes left, right, centre (0, 1, 2), the other two rows
// left, centre, right (3 to 5 and 6 to 8). Right-aligned text starts at 5 - 0.8 - 0.01 = 4.19; the
// rows start at 1, 1 + (2 - 0.4) / 2 = 1.8 and 3 - 0.4 = 2.6.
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
        // Overwrites and then drops the caller's string before the log is read; an op that merely
        // pointed into it would not show the a and x any more.
        text.fill(u'z');
    }
    EXPECT_EQ(Lines(), (std::vector<QString>{QStringLiteral("axxxxxxxxx"), QString(10, u'x'), QString(10, u'x')}));
}

TEST_F(PrintText, BottomCentreInAShortCell)
{
    surface_.SetTextMetrics(0.2f, 0.3f);
    engine_.DrawTextXYWH(2, 1, 1, 0.4f, QStringLiteral("12"), AlignmentCode::BottomCenter);
    const SurfaceOp& text = Only(Kind::Text);
    EXPECT_NEAR(text.y1, 1.4 - 0.3, 1e-4);
    EXPECT_NEAR(text.x1, 2 + (1.01 - 0.4) / 2 + 0.01, 1e-4);
}

TEST_F(PrintText, MiddleRightEndsOneHundredthShortOfTheRightEdge)
{
    surface_.SetTextMetrics(0.25f, 0.4f);
    engine_.DrawTextXYWH(2, 0, 2, 1, QStringLiteral("123456"), AlignmentCode::MiddleRight);
    // Six characters at 0.25 are 1.5 wide and the right edge is at 4: 4 - 1.5 - 0.01 = 2.49.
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
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_NEAR(texts[0].y1, 5, 1e-4);
    // Each call logs three lines, so 0, 3 and 6 are the first lines of the blocks. The top block
    // spills downwards from 5, the middle one both ways from 5 + (0.4 - 1.2) / 2 = 4.6, and the
    // bottom one upwards from 4.2 to end at 5.4.
    EXPECT_NEAR(texts[3].y1, 5 - 0.4, 1e-4);
    EXPECT_NEAR(texts[6].y1, 5.4 - 1.2, 1e-4);
    EXPECT_NEAR(texts[8].y2, 5.4, 1e-4);
}

TEST_F(PrintText, BoxTextOutlinesInTheSurfaceColourAndWritesInItsOwn)
{
    engine_.SetForeColor(0);
    engine_.DrawBoxTextXYWH(1, 1, 2, 1, QStringLiteral("x"), AlignmentCode::MiddleCenter, 0x0000FF);
    // The colour argument reaches the text alone; the outline keeps the surface's colour, which is
    // also back in place afterwards.
    EXPECT_EQ(Only(Kind::Box).color, 0u);
    ExpectPoints(Only(Kind::Box), 1, 1, 3, 2);
    EXPECT_EQ(Only(Kind::Text).color, 0x0000FFu);
    EXPECT_EQ(surface_.ForeColor(), 0u);
}

// The wrapping as the layout rule states it, measuring every prefix: what
// the engine's faster search must give.
std::vector<QString> ReferenceLines(const QString& text, double w, const std::function<float(QChar)>& widthOf)
{
    const auto width = [&](QStringView part) {
        double sum = 0;
        for (QChar ch : part)
            sum += widthOf(ch);
        // Summed in double and rounded to float once, so rounding errors don't build up character
        // by character near the limit.
        return float(sum);
    };
    std::vector<QString> lines;
    // Splits at the two-character line end. An empty piece never enters the inner loop and so
    // gives no line.
    for (QStringView piece : QStringView(text).tokenize(u"\r\n")) {
        QStringView rest = piece;
        while (!rest.isEmpty()) {
            qsizetype i = 1;
            // Stops with i one past the longest prefix that fits: with characters of 0.2 and w
            // 2.01, ten fit and i ends at 11.
            while (i <= rest.size() && width(rest.left(i)) <= w)
                ++i;
            // The rest becomes the last line if it fits or if its first character is already too
            // wide. Without the i == 1 case the cut below would take zero characters and the loop
            // would never end. The i > size case covers a rest exactly as wide as w.
            if (width(rest) < w || i == 1 || i > rest.size()) {
                lines.push_back(rest.toString());
                break;
            }
            lines.push_back(rest.left(i - 1).toString());
            // At this point i is at least 2, so the rest gets shorter on every pass.
            rest = rest.mid(i - 1);
        }
    }
    return lines;
}

TEST_F(PrintText, WrapsAsMeasuringEveryPrefixWould)
{
    // Narrow, wide, zero-width and too-wide characters, line ends, and boxes
    // from narrower than one character to wider than the text.
    const QString alphabet = QStringLiteral("iiWW.mM\u3042\u0301");
    const auto widthOf = [](QChar ch) {
        switch (ch.unicode()) {
        case u'i': return 0.1f;
        case u'W': return 0.35f;
        case u'.': return 0.0f;
        case u'm': return 0.25f;
        case u'M': return 2.5f;
        case 0x3042: return 0.4f;
        default: return 0.0f;
        }
    };
    surface_.SetCharWidths(widthOf);
    // A fixed seed repeats the same texts on every run, so a failing round can be reproduced.
    std::mt19937 random(20);
    for (int round = 0; round < 300; ++round) {
        QString text;
        // From 0 to 59 picks; an empty text must give no lines on either side.
        const int length = int(random() % 60);
        for (int k = 0; k < length; ++k)
            text += random() % 12 == 0 ? QStringLiteral("\r\n") : QString(alphabet[int(random() % alphabet.size())]);
        // From 0 to 3.95: at 0 the wrapping width is just 0.01, narrower than an i, while M at 2.5
        // is too wide for many of the other boxes.
        const float boxWidth = 0.05f * float(random() % 80);
        // Lines() reads the whole log, so the previous round's ops have to go first.
        surface_.ClearOps();
        engine_.DrawTextXYWH(0, 0, boxWidth, 1, text, AlignmentCode::TopLeft);
        ASSERT_EQ(Lines(), ReferenceLines(text, double(boxWidth) + 0.01, widthOf))
            << text.toStdString() << " in " << boxWidth;
    }
}

struct LongTextCase {
    const char* name;
    QString text;
    int align;
    // What every drawn line must read; the texts are uniform, so one value serves for all 75.
    QString line;
};

void PrintTo(const LongTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class LongTextTest : public PrintText, public ::testing::WithParamInterface<LongTextCase> {};

// A text far taller than the page: each line costs about its own length to
// lay out, and laying out ends once the lines fill the surface (29.8 high,
// 75 lines of 0.4) since nothing further can show.
TEST_P(LongTextTest, CostsItsLinesAndEndsWhereTheSurfaceDoes)
{
    qint64 measured = 0;
    // Counts each width lookup, which makes the cost of the layout testable without a clock.
    surface_.SetCharWidths([&measured](QChar) {
        ++measured;
        return 0.2f;
    });
    const LongTextCase& c = GetParam();
    engine_.DrawTextXYWH(0, 1, 2, 1, c.text, c.align);
    const std::vector<QString> lines = Lines();
    // 74 lines reach 29.6, still short of 29.8, and the 75th passes it.
    ASSERT_EQ(lines.size(), 75u);
    for (const QString& line : lines)
        EXPECT_EQ(line, c.line);
    qint64 drawn = 0;
    for (const QString& line : lines)
        drawn += line.size();
    // Ten characters on 75 lines are 750 drawn, which allows fewer than 15000 lookups: measuring
    // the 20000-character text even once from end to end would fail.
    EXPECT_LT(measured, 20 * drawn);
    const auto texts = Texts();
    // Centring uses the height of the 75 lines kept, not of the full text: 1 + (1 - 30) / 2 =
    // -13.5, so the block begins above the page.
    const double top = c.align == AlignmentCode::TopLeft ? 1 : 1 + (1 - 75 * 0.4) / 2;
    EXPECT_NEAR(texts.front().y1, top, 1e-3);
    EXPECT_NEAR(texts.back().y1, top + 74 * 0.4, 1e-3);
}

QString Repeated(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextTest, ::testing::Values(
    LongTextCase{"OnePiece", QString(20000, u'x'), AlignmentCode::TopLeft, QString(10, u'x')},
    LongTextCase{"ManyLineEnds", Repeated(QStringLiteral("ab\r\n"), 20000), AlignmentCode::TopLeft, QStringLiteral("ab")},
    LongTextCase{"Centred", QString(20000, u'x'), AlignmentCode::MiddleLeft, QString(10, u'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters as wide as their font is large: 0.02 a point.
class SizedRecording : public RecordingSurface
{
public:
    using RecordingSurface::RecordingSurface;

protected:
    // Follows the font set at the time of the call, which lets a test see which font was used for
    // measuring. The factor UnitX goes with the surface's scale, so that in scaled units 10 points
    // give 0.2 a character.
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
    // 10.5 by 14.9 scaled to 21 by 29.8 units is a zoom of one half.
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
    // The three characters left over are 0.6 wide and end 0.01 short of the right edge at 3, so
    // they start at 2.39.
    EXPECT_NEAR(half.Ops()[1].x1, 3 - 0.6 - 0.01, 1e-4);
    // The 20-point font held for that one call; the 10-point font set before it is back, halved by
    // the zoom.
    EXPECT_DOUBLE_EQ(half.Font().pointSizeF(), 5);
}

} // namespace
