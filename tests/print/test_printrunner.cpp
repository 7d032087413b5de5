// The report runner, the form drawer and the time-out minute.
#include "print/support/recordingpage.h"

#include "model/elapsedtime.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/startup.h"
#include "print/iprintcommander.h"
#include "print/printcommandparser.h"
#include "print/printform.h"
#include "print/printformparser.h"
#include "util/errors.h"

#include <QTime>

#include <functional>

namespace {

using Kind = SurfaceOp::Kind;

// Lets a test write its report as a lambda. The callable is kept by value and run once per
// ExecuteCommand, but whatever it captures by reference must outlive the last run. An empty
// std::function would throw when called.
class LambdaReport : public IPrintCommander
{
public:
    explicit LambdaReport(std::function<void(PrintEngine&)> draw) : draw_(std::move(draw)) {}
    void ExecuteCommand(PrintEngine& engine) override { draw_(engine); }

private:
    std::function<void(PrintEngine&)> draw_;
};

// Does not call Begin: the runner brings its own engine, and the tests share only surface_ with
// it.
class PrintRunner : public RecordingPage {};

// Report x counts from inside the left margin, so on a page 21 wide the paper ends at 21 - 0.5 =
// 20.5 and the mask of the 0.4 right margin starts at 20.1. Two masks are recorded although the
// report draws nothing.
TEST_F(PrintRunner, AnEmptyReportStillGetsItsMarginsMasked)
{
    LambdaReport nothing([](PrintEngine&) {});
    PrintCommandParser runner;
    runner.Execute(nothing, surface_, 0.5f, 0, 0.4f, 0, true);
    const auto masks = OpsOf(Kind::FilledBox);
    ASSERT_EQ(masks.size(), 2u);
    ExpectPoints(masks[0], 20.1f, 0, 20.5f, 29.8f);
    // The engine stays reachable through the runner after Execute has returned, and still holds
    // the black and white setting of that run.
    ASSERT_NE(runner.Engine(), nullptr);
    EXPECT_TRUE(runner.Engine()->Monochrome());
}

// The exception passes through Execute to the caller. Nothing is rolled back, so the text drawn
// before the failure stays on the surface, but the masks that close a page are not drawn.
TEST_F(PrintRunner, AFailingReportKeepsWhatItDrewAndGetsNoMask)
{
    LambdaReport failing([](PrintEngine& engine) {
        engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("SCORE SHEET"), AlignmentCode::MiddleCenter);
        RaiseInvalidArgument(QStringLiteral("report"));
    });
    PrintCommandParser runner;
    EXPECT_THROW(runner.Execute(failing, surface_, 0.5f, 0, 0.4f, 0, false), KorvexError);
    EXPECT_EQ(Only(Kind::Text).text, QStringLiteral("SCORE SHEET"));
    EXPECT_TRUE(OpsOf(Kind::FilledBox).empty());
}

// The two addresses are not compared with each other, since a new engine may reuse the memory of
// the old one. Freshness shows in the values instead: the report finds offset and cell width at 0
// in both runs, although the first run leaves them changed.
TEST_F(PrintRunner, EachRunHasAFreshEngine)
{
    std::vector<PrintEngine*> seen;
    LambdaReport report([&seen](PrintEngine& engine) {
        seen.push_back(&engine);
        EXPECT_EQ(engine.OffsetX(), 0.0f);
        EXPECT_EQ(engine.MatrixCellWidth(), 0.0f);
        engine.SetOffset(5, 5);
        engine.SetMatrix(0, 0, 4, 4, 2, 2);
    });
    PrintCommandParser runner;
    runner.Execute(report, surface_, 0, 0, 0, 0, false);
    // A surface 10.5 wide scaled to 21 units shows the page at half size, hence the font scale of
    // 10.5 / 21 = 0.5.
    RecordingSurface half(10.5f, 14.9f);
    half.Scale(0, 0, 21, 29.8f);
    runner.Execute(report, half, 0, 0, 0, 0, false);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(runner.Engine(), seen[1]);
    EXPECT_NEAR(runner.Engine()->FontScale(), 0.5, 1e-3);
}

// The form drawer, on a form laid out in twips.
constexpr float TwipsPerCm = 1440.0f / 2.54f;

// Takes centimetres and stores twips, about 566.9 to the centimetre, so the tests can state
// controls and expected drawing in the same unit. BorderStyle 1 gives the label its outline.
FormControl Label(float left, float top, float width, float height, const QString& caption, int alignment)
{
    FormControl label;
    label.TypeName = QStringLiteral("Label");
    label.Left = left * TwipsPerCm;
    label.Top = top * TwipsPerCm;
    label.Width = width * TwipsPerCm;
    label.Height = height * TwipsPerCm;
    label.Caption = caption;
    label.Alignment = alignment;
    label.BorderStyle = 1;
    label.Font = QFont(QStringLiteral("ＭＳ Ｐ明朝"));
    label.Font.setPointSizeF(14);
    return label;
}

// Keeps the ends in the order given, because the direction tests depend on it.
FormControl Line(float x1, float y1, float x2, float y2)
{
    FormControl line;
    line.TypeName = QStringLiteral("Line");
    line.X1 = x1 * TwipsPerCm;
    line.Y1 = y1 * TwipsPerCm;
    line.X2 = x2 * TwipsPerCm;
    line.Y2 = y2 * TwipsPerCm;
    line.BorderStyle = 1;
    return line;
}

// A bordered square of 1 cm; shape 0 is drawn as a box, while 2, the oval, is skipped.
FormControl Shape(int shape, float left, float top)
{
    FormControl control;
    control.TypeName = QStringLiteral("Shape");
    control.Shape = shape;
    control.BorderStyle = 1;
    control.Left = left * TwipsPerCm;
    control.Top = top * TwipsPerCm;
    control.Width = control.Height = 1 * TwipsPerCm;
    return control;
}

// Add the controls to form_ first, then call Draw once; the results are read from surface_. The
// surface's draw width of 2 is set before the run so that line tests can check that it is used.
class PrintFormDrawer : public RecordingPage
{
protected:
    PrintFormDrawer() { surface_.SetDrawWidth(2); }
    void Draw()
    {
        PrintFormParser drawer;
        drawer.Execute(form_, surface_, 0, 0, 0, 0, false);
    }
    PrintForm form_;
};

// The caption starts at the top of the box, y 1. Across, the room left beside the text is halved
// and the padding added: 1 + (2.01 - 0.4) / 2 + 0.01 = 1.815.
TEST_F(PrintFormDrawer, LabelIsOutlinedAndItsCaptionCentredAtTheTopInItsFont)
{
    form_.AddControl(Label(1, 1, 2, 0.8f, QStringLiteral("氏名"), 2));
    Draw();
    ExpectPoints(Only(Kind::Box), 1, 1, 3, 1.8f);
    const SurfaceOp& caption = Only(Kind::Text);
    EXPECT_NEAR(caption.y1, 1, 1e-3);
    EXPECT_NEAR(caption.x1, 1 + (2.01 - 0.4) / 2 + 0.01, 1e-3);
    EXPECT_DOUBLE_EQ(caption.fontSize, 14); // at the engine's font scale of 1
    EXPECT_EQ(form_.ScaleMode(), Surface::ScaleCentimetres);
    EXPECT_EQ(OpsOf(Kind::FilledBox).size(), 2u); // masked by EndPage
}

// The control's ends as placed on the form, followed by the ends expected in the recorded line.
struct FormLineCase {
    const char* name;
    float x1, y1, x2, y2;
    float fromX, fromY, toX, toY;
};

class FormLineTest : public PrintFormDrawer, public ::testing::WithParamInterface<FormLineCase> {};

TEST_P(FormLineTest, DrawsAlongTheControlsDirection)
{
    const FormLineCase& c = GetParam();
    form_.AddControl(Line(c.x1, c.y1, c.x2, c.y2));
    Draw();
    const SurfaceOp& line = Only(Kind::Line);
    ExpectPoints(line, c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_EQ(line.drawWidth, 2);
}

// A line reversed in both directions is drawn from its upper left end, so (5, 4) to (2, 1) becomes
// (2, 1) to (5, 4). One reversed only across keeps its order.
INSTANTIATE_TEST_SUITE_P(Lines, FormLineTest, ::testing::Values(
    FormLineCase{"RightToLeftDown", 5, 1, 2, 4, 5, 1, 2, 4},
    FormLineCase{"LeftToRightDown", 2, 1, 5, 4, 2, 1, 5, 4},
    FormLineCase{"BothBackwards", 5, 4, 2, 1, 2, 1, 5, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The first shape must be drawn, so a drawer that skips everything cannot pass.
TEST_F(PrintFormDrawer, SkipsOvalsTextBoxesHiddenBordersAndWhatLiesOffThePage)
{
    form_.AddControl(Shape(0, 1, 1));
    form_.AddControl(Shape(2, 3, 1)); // oval
    FormControl textBox = Label(1, 3, 2, 1, QStringLiteral("x"), 0);
    // Changes nothing but the type of a label that would otherwise be drawn, so only TypeName can
    // be the reason it is skipped.
    textBox.TypeName = QStringLiteral("TextBox");
    form_.AddControl(textBox);
    // Its top of 30 lies below the page, which is 29.8 high.
    form_.AddControl(Label(1, 30, 2, 1, QStringLiteral("below"), 0));
    FormControl hidden = Line(1, 5, 4, 5);
    hidden.BorderStyle = 0;
    form_.AddControl(hidden);
    FormControl picture = Shape(0, 5, 5);
    // The control still has the border and shape of a box, yet only its picture may appear; an
    // extra frame would be a second box.
    picture.TypeName = QStringLiteral("PictureBox");
    picture.Picture = QImage(2, 2, QImage::Format_RGB32);
    form_.AddControl(picture);
    Draw();
    ExpectPoints(Only(Kind::Box), 1, 1, 2, 2);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(OpsOf(Kind::Line).empty());
    ExpectPoints(Only(Kind::Picture), 5, 5, 6, 6);
}

// The clock holds the time left: in a quarter of 5 minutes, 4:00 left gives 5 - 4 = 1. No page is
// begun, as nothing is drawn. The minutes outlive the temporary engine and are read through
// ElapsedMinutes.
TEST(PrintEngineElapsedTime, FillsTheMinuteOfTheRunningPeriod)
{
    Game& game = StartMainGame();
    game.Setting().SetQuarterMinutes(5);
    game.SetQuarter(1);
    game.SetTimeOnQuarter(QTime(0, 4, 0));
    PrintEngine().AnElapsedTime();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ElapsedMinutes(i), 1);
    // With the full 5:00 left no time has passed, so the second call must overwrite the earlier 1
    // with 0.
    game.SetTimeOnQuarter(QTime(0, 5, 0));
    PrintEngine().AnElapsedTime();
    EXPECT_EQ(ElapsedMinutes(6), 0);
    TermGame();
}

} // namespace
