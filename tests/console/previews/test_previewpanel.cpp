/*
 * Drives a preview panel through clicks, scroll bars, resizes and direct calls, and reads the
 * result from its canvas pixels, the recorded boxes and the PDF a print leaves behind. The fixture
 * starts the main game, builds the score sheet panel on it and shows it; a test may swap in the
 * box score panel or a counting report, which tells how often drawing ran. Checks that read the
 * PDF are skipped where the tools are not installed.
 */
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"
#include "console/shared/propertybag.h"
#include "console/support/pdfprinterseam.h"
#include "pdftools.h"
#include "renderdir.h"
#include "model/game.h"
#include "model/startup.h"
#include "platform/messagebox.h"
#include "platform/viewscrollbar.h"
#include "print/iprintcommander.h"
#include "print/printengine.h"
#include "reports/scoresheetcommander.h"
#include "util/errors.h"
#include "util/ui/errorbox.h"
#include "support/recordingerrorbox.h"
#include "support/recordingmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// About 37.8 pixels to the centimetre, which fits the canvas only at 100 %.
constexpr double PixelsPerCm = 96 / 2.54;

// A canvas pixel of a page point at 100 %, the preview's left margin of 0.5 cm added.
QColor PagePixel(const QImage& image, double x, double y)
{
    // int() cuts the fraction off: page point (5.0, 4.6) comes to 5.5 * 37.795 = 207.9 by 173.9
    // and reads pixel (207, 173). Nothing is added downwards.
    return image.pixelColor(int((x + 0.5) * PixelsPerCm), int(y * PixelsPerCm));
}

// Where pages are left for a look.
QString RenderFile(const QString& name)
{
    return QDir(RenderDir()).filePath(name);
}

// Grey within a spread of 8 between the strongest and weakest channel. The band colour D8 E4 F8
// spreads over 32 and fails, which is why the black and white test has to leave the bands out.
bool IsGrey(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 8;
}

bool IsRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

// Counts its runs; fails after drawing the title when told to.
class CountingReport : public IPrintCommander
{
public:
    explicit CountingReport(int& runs, bool fail) : runs_(runs), fail_(fail) {}
    void ExecuteCommand(PrintEngine& engine) override
    {
        // Counted before the drawing, so a run that fails still shows in the count.
        ++runs_;
        engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("SCORE SHEET"), 4);
        // Colours hold red in the low byte, so 0x0000FF is red. The box spans 1 to 6 cm both ways,
        // and its top edge passes through page point (3, 1), which the box score test samples.
        engine.DrawBoxXYWH(1, 1, 5, 5, 0x0000FF);
        if (fail_)
            throw KorvexError(9, QStringLiteral("test"), QStringLiteral("範囲外です。"));
    }

private:
    int& runs_;
    bool fail_;
};

// The panels at the main window's size, shown, with boxes and printers recorded.
class PreviewPanelTest : public ::testing::Test
{
protected:
    // The game comes first because the panel is built on CurrentGame(). The seams are members and
    // so already in place when the panel is made.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        StartMainGame();
        panel = std::make_unique<PanelPreview>(CurrentGame());
        panel->resize(685, 441); // 10275 by 6615 twips
        panel->show();
    }

    template <class T>
    T* Find(const QString& name) const
    {
        T* widget = panel->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void Choose(const QString& option) { QTest::mouseClick(Find<QRadioButton>(option), Qt::LeftButton); }
    void Counting(bool fail = false)
    {
        // Only swaps the factory; nothing is drawn until a preview, print or option change asks
        // for a report. The game handed in is ignored.
        panel->SetReportFactory([this, fail](Game&) { return std::make_unique<CountingReport>(runs, fail); });
    }
    QString PdfFile() const { return work.filePath(QStringLiteral("sheet.pdf")); }

    // Member order matters: PdfFile() reads this directory, so it must exist before the printer
    // seam is built from it.
    QTemporaryDir work;
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    RecordingMessageBox boxes;
    ScopedMessageBoxSeam boxScope{&boxes};
    PdfPrinterSeam printers{PdfFile()};
    ScopedPrinterSeam printerScope{&printers};
    // Declared after the seams, so it is destroyed while they are still in place.
    std::unique_ptr<PreviewPanel> panel;
    int runs = 0;
};

// One expected control. The rectangle is in twips, 15 to the pixel, and is compared for the labels
// only; the options leave it empty.
struct ControlCase {
    const char* name;
    const char16_t* text;
    const char16_t* tooltip;
    QRect twips;
};

} // namespace

TEST_F(PreviewPanelTest, ControlsCarryTheirNamesCaptionsTooltipsAndPlaces)
{
    const ControlCase labels[] = {
        {"lblZoom", u"ズーム倍率(&Z):", nullptr, QRect(0, 6300, 1275, 255)},
        {"lblColor", u"色(&C):", nullptr, QRect(3960, 6300, 555, 255)},
    };
    for (const ControlCase& c : labels) {
        auto* label = Find<QLabel>(QLatin1String(c.name));
        EXPECT_EQ(label->text(), QString::fromUtf16(c.text));
        // The & in a caption marks a shortcut key, which works in a label only when it has a buddy
        // to focus.
        EXPECT_NE(label->buddy(), nullptr) << c.name;
        EXPECT_EQ(label->geometry(), QRect(c.twips.x() / 15, c.twips.y() / 15, c.twips.width() / 15,
                                           c.twips.height() / 15));
    }
    const ControlCase options[] = {
        {"optZoom_0", u"50 %", u"倍率を指定してください。", {}},
        {"optZoom_1", u"100 %", u"倍率を指定してください。", {}},
        {"optZoom_2", u"200 %", u"倍率を指定してください。", {}},
        {"optColor_0", u"カラー", u"カラーを選択してください。", {}},
        {"optColor_1", u"白黒", u"カラーを選択してください。", {}},
    };
    for (const ControlCase& c : options) {
        auto* option = Find<QRadioButton>(QLatin1String(c.name));
        EXPECT_EQ(option->text(), QString::fromUtf16(c.text));
        EXPECT_EQ(option->toolTip(), QString::fromUtf16(c.tooltip));
    }
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optZoom_1"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optColor_0"))->isChecked());
    auto* print = Find<QPushButton>(QStringLiteral("cmdPrint"));
    EXPECT_EQ(print->text(), QStringLiteral("印刷(&P)"));
    EXPECT_EQ(print->toolTip(), QStringLiteral("スコアシートをA4縦１枚に印刷します。"));
    EXPECT_EQ(print->geometry(), QRect(556, 412, 125, 25));
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdCorner"))->isEnabled());
    // At the main window's size the bars meet at 9960, 5805 twips.
    EXPECT_EQ(Find<QWidget>(QStringLiteral("picView"))->geometry(), QRect(0, 0, 664, 387));
    // 9960 / 15 = 664 and 5805 / 15 = 387, so the view ends where the 17 pixel bars begin, and the
    // disabled corner button fills the square they leave.
    EXPECT_EQ(Find<ViewScrollBar>(QStringLiteral("vsbView"))->geometry(), QRect(664, 0, 17, 387));
    EXPECT_EQ(Find<ViewScrollBar>(QStringLiteral("hsbView"))->geometry(), QRect(0, 387, 664, 17));
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("cmdCorner"))->geometry(), QRect(664, 387, 17, 17));
    EXPECT_NE(Find<QWidget>(QStringLiteral("picCanvas")), nullptr);
}

TEST_F(PreviewPanelTest, BoxScorePanelDiffersOnlyInNamesCaptionsAndItsHiddenColourChoice)
{
    panel = std::make_unique<PanelBoxscorePreview>(CurrentGame());
    panel->resize(685, 441);
    panel->show();
    for (const char* name : {"BoxscorePicView", "picBCanvas", "BvsbView", "BhsbView", "CmdBCorner", "BfrmZoom",
                             "BfrmColor", "optBZoom_0", "optBZoom_2"})
        EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblBZoom"))->text(), QStringLiteral("ズーム倍率(&X)"));
    EXPECT_EQ(Find<QWidget>(QStringLiteral("BfrmZoom"))->toolTip(), QStringLiteral("倍率を指定してください。"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblBColor"))->text(), QStringLiteral("色(&V)"));
    EXPECT_FALSE(Find<QLabel>(QStringLiteral("lblBColor"))->isVisible());
    // The colour frame itself stays visible; its label and options are what is hidden.
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("BfrmColor"))->isVisible());
    EXPECT_FALSE(Find<QRadioButton>(QStringLiteral("optBColor_0"))->isVisible());
    EXPECT_FALSE(Find<QRadioButton>(QStringLiteral("optBColor_1"))->isVisible());
    EXPECT_FALSE(panel->Monochrome());
    auto* print = Find<QPushButton>(QStringLiteral("CmdBoxscorePrint"));
    EXPECT_EQ(print->text(), QStringLiteral("印刷(&L)"));
    EXPECT_EQ(print->toolTip(), QStringLiteral("ボックススコアをA4縦1枚に印刷します。"));
    // The box score itself, on screen and on paper.
    ASSERT_NO_THROW(panel->DoPreview());
    EXPECT_TRUE(panel->DoPrint());
    Counting();
    panel->DoPreview();
    EXPECT_EQ(runs, 1);
    // Always colour: the counting report's red box stays red.
    EXPECT_TRUE(IsRed(PagePixel(panel->Canvas()->Image(), 3, 1)));
}

// What one zoom option must give. The limits are the view of 664 by 387 less the canvas, and never
// above 0. At 200 % that is 664 - 1587 = -923 and 387 - 2253 = -1866; at 50 % the width of 397
// fits and gives 0, while the height gives 387 - 563 = -176.
struct ZoomCase {
    int option;
    QSize canvas;
    int hMax, vMax;
    int hLarge, hSmall, vLarge, vSmall;
};

class PreviewZoom : public PreviewPanelTest, public ::testing::WithParamInterface<ZoomCase>
{
};

// The canvas follows the zoom and comes back to the top left; each bar runs
// from 0 down to what the canvas overhangs, 0 to 0 when it fits.
TEST_P(PreviewZoom, SizesTheCanvasAndTheBars)
{
    const ZoomCase& z = GetParam();
    auto* vsb = panel->VerticalBar();
    auto* hsb = panel->HorizontalBar();
    vsb->setValue(100); // the scorer scrolls down first
    // setValue() takes a positive distance while Max() is negative, so 100 puts the canvas at
    // -100. Starting from a scrolled canvas gives the return to the top left something to undo.
    ASSERT_EQ(panel->Canvas()->y(), -100);
    // 100 % is checked from the start and a click on it would toggle nothing, so that case goes by
    // way of 200 % and back.
    Choose(QStringLiteral("optZoom_%1").arg(z.option == 1 ? 2 : z.option));
    if (z.option == 1)
        Choose(QStringLiteral("optZoom_1"));
    EXPECT_EQ(panel->Canvas()->size(), z.canvas);
    EXPECT_EQ(panel->Canvas()->Image().size(), z.canvas);
    EXPECT_EQ(panel->Canvas()->pos(), QPoint(0, 0));
    EXPECT_EQ(hsb->Min(), 0);
    EXPECT_EQ(hsb->Max(), z.hMax);
    EXPECT_EQ(hsb->Value(), 0);
    EXPECT_EQ(vsb->Max(), z.vMax);
    EXPECT_EQ(vsb->Value(), 0);
    // A large step is one view, 664 or 387 pixels; a small one is a twentieth of it, 33.2 and
    // 19.35 with the fraction cut off.
    EXPECT_EQ(hsb->LargeChange(), z.hLarge);
    EXPECT_EQ(hsb->SmallChange(), z.hSmall);
    EXPECT_EQ(vsb->LargeChange(), z.vLarge);
    EXPECT_EQ(vsb->SmallChange(), z.vSmall);
    // Scrolling moves the canvas only: the report does not run again.
    Counting();
    panel->DoPreview();
    vsb->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Offsets are negative, so max() stops at the limit: a page step at 50 % ends at max(-176,
    // -387) = -176, and at 100 % at max(-739, -387) = -387.
    EXPECT_EQ(panel->Canvas()->y(), std::max(z.vMax, -z.vLarge));
    hsb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(panel->Canvas()->x(), std::max(z.hMax, -z.hSmall));
    EXPECT_EQ(runs, 1);
    // A resize lays out again and brings the canvas back.
    panel->resize(600, 400);
    EXPECT_EQ(panel->Canvas()->pos(), QPoint(0, 0));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(errors.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Zooms, PreviewZoom,
                         ::testing::Values(ZoomCase{0, {397, 563}, 0, -176, 664, 33, 387, 19},
                                           ZoomCase{1, {794, 1126}, -130, -739, 664, 33, 387, 19},
                                           ZoomCase{2, {1587, 2253}, -923, -1866, 664, 33, 387, 19}),
                         [](const auto& info) { return "Option" + std::to_string(info.param.option); });

TEST_F(PreviewPanelTest, AZoomChosenWhileHiddenDrawsNothingUntilShown)
{
    Counting();
    panel->hide();
    // Set directly, as there is no visible option to click. The canvas still takes its new size at
    // once, blank and white; only the drawing waits.
    Find<QRadioButton>(QStringLiteral("optZoom_2"))->setChecked(true);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(panel->Canvas()->size(), QSize(1587, 2253));
    EXPECT_EQ(panel->Canvas()->Image().pixelColor(100, 100), QColor(Qt::white));
    panel->show();
    panel->DoPreview();
    EXPECT_EQ(runs, 1);
    Choose(QStringLiteral("optZoom_0"));
    EXPECT_EQ(runs, 2);
}

TEST_F(PreviewPanelTest, BlackAndWhiteRedrawsAtOnceAndColourComesBack)
{
    panel->DoPreview();
    // A reference, since the checks after each choice have to see the canvas as redrawn.
    const QImage& image = panel->Canvas()->Image();
    // A starter's entry circle of team A (row 1, column 2 of the right part).
    auto redPixels = [&image] {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += IsRed(image.pixelColor(x, y)) ? 1 : 0;
        return red;
    };
    EXPECT_GT(redPixels(), 500);

    Choose(QStringLiteral("optColor_1"));
    EXPECT_TRUE(panel->Monochrome());
    image.save(RenderFile(QStringLiteral("scoresheet-mono-100.png")));
    // Nothing coloured but the bands (and their antialiased text).
    auto inBand = [](double x, double y) {
        // In page centimetres, widened by 0.05 for blurred edges: two blocks of nine rows 0.8
        // apart, starting at 4.45 to 10.85 and at 14.1 to 20.5. Point (5.0, 4.5) falls in the
        // first row, which covers 4.40 to 4.90.
        for (int k = 0; k <= 8; ++k)
            for (double top : {4.45 + 0.8 * k, 14.1 + 0.8 * k})
                if (x > -0.05 && x < 11.55 && y > top - 0.05 && y < top + 0.45)
                    return true;
        for (double left : {13.7, 16.1, 18.5})
            if (x > left - 0.05 && x < left + 0.6 && y > 4.0 && y < 28.1)
                return true;
        return false;
    };
    // Pixels go back to page centimetres for the band test, so the left margin of 0.5 is taken off
    // again: column 207, row 170 becomes about (4.98, 4.50).
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsGrey(image.pixelColor(x, y)) && !inBand(x / PixelsPerCm - 0.5, y / PixelsPerCm))
                ++coloured;
    EXPECT_EQ(coloured, 0);
    const QColor band = PagePixel(image, 5.0, 4.5);
    EXPECT_EQ(band, QColor(0xD8, 0xE4, 0xF8));

    Choose(QStringLiteral("optColor_0"));
    EXPECT_GT(redPixels(), 500);
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(PreviewPanelTest, ThePageIsReallyDrawnOnTheCanvas)
{
    panel->DoPreview();
    const QImage& image = panel->Canvas()->Image();
    image.save(RenderFile(QStringLiteral("scoresheet-100.png")));
    EXPECT_EQ(PagePixel(image, 5.0, 4.6), QColor(0xD8, 0xE4, 0xF8));
    // The score block's frame at its top edge, the left brace's spine.
    EXPECT_LT(PagePixel(image, 9.0, 1.0).lightness(), 100);
    int darkInBrace = 0;
    // Steps of 0.02 cm are about 0.76 of a pixel, so the scan skips no column and finds the spine
    // wherever it falls. A pixel may be sampled twice, so the count is only compared with zero.
    for (double x = 9.97; x < 10.57; x += 0.02)
        darkInBrace += PagePixel(image, x, 1.6).lightness() < 128 ? 1 : 0;
    EXPECT_GT(darkInBrace, 0);
    // Team A's first starter: the red circle around the entry mark.
    int red = 0;
    for (double x = 8.5; x < 9.0; x += 0.02)
        red += IsRed(PagePixel(image, x, 4.65)) ? 1 : 0;
    EXPECT_GT(red, 0);
    // Nothing in the right margin.
    for (int y = 0; y < image.height(); y += 7)
        ASSERT_EQ(PagePixel(image, 20.2, y / PixelsPerCm), QColor(Qt::white)) << y;
}

TEST_F(PreviewPanelTest, PrintsTheCurrentGameOnOneA4PageOfANewPrinterEachTime)
{
    QTest::mouseClick(Find<QPushButton>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(PdfFile()));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(printers.made, 1);
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString info = PdfInfo(PdfFile());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A4 is 210 by 297 mm, or 595.3 by 841.9 points; the pattern takes 841 or 842 for the height.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12]"))));
    const QImage page = PdfPage(PdfFile());
    ASSERT_FALSE(page.isNull());
    page.save(RenderFile(QStringLiteral("scoresheet-pdf.png")));
    // Printer page origin at the printable area's corner (5 and 6 mm in).
    auto pixel = [&page](double x, double y) {
        // Unlike the preview, paper is also shifted down: (5.0, 4.6) reads pixel (207, 196) here
        // and (207, 173) on the canvas.
        return page.pixelColor(int((x + 0.5) * PixelsPerCm), int((y + 0.6) * PixelsPerCm));
    };
    EXPECT_NEAR(pixel(5.0, 4.6).blue(), 0xF8, 4);
    EXPECT_NEAR(pixel(5.0, 4.6).red(), 0xD8, 4);

    // A second print is a new job of its own: still one page.
    panel->DoPrint();
    EXPECT_EQ(printers.made, 2);
    EXPECT_TRUE(PdfInfo(PdfFile()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// A print job is named after the game: its file's name once it has one,
// else the name the game would be saved under.
TEST_F(PreviewPanelTest, PrintJobCarriesTheGamesName)
{
    const QString offered = CurrentGame().FileName();
    ASSERT_FALSE(offered.isEmpty());
    ASSERT_TRUE(panel->DoPrint());
    CurrentGame().WriteFile(work.filePath(QStringLiteral("決勝 A-4.txt")));
    ASSERT_TRUE(panel->DoPrint());
    // The job takes the file's name without its directory, and the new name shows at the next
    // print from the same panel.
    EXPECT_EQ(printers.docNames, (QStringList{offered, QStringLiteral("決勝 A-4.txt")}));
}

// The page printed is the game as it stands, not the older preview.
TEST_F(PreviewPanelTest, PrintsTheGameAsItStandsNotThePreviewOnScreen)
{
    panel->DoPreview();
    // Changed after the preview and with no redraw, so a print copied from the canvas would still
    // carry the old name.
    CurrentGame().Team(1).SetName(QStringLiteral("北東高校"));
    ASSERT_TRUE(panel->DoPrint());
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString text = PdfText(PdfFile());
    EXPECT_TRUE(text.contains(QStringLiteral("北東高校")));
    EXPECT_FALSE(text.contains(QStringLiteral("南北大学")));
}

// The colour choice holds for the paper too, both ways.
TEST_F(PreviewPanelTest, PrintsInTheColourChosen)
{
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    auto redOnPaper = [this] {
        EXPECT_TRUE(panel->DoPrint());
        const QImage page = PdfPage(PdfFile());
        EXPECT_FALSE(page.isNull());
        int red = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                red += IsRed(page.pixelColor(x, y)) ? 1 : 0;
        return red;
    };
    const int inColour = redOnPaper();
    EXPECT_GT(inColour, 500);
    Choose(QStringLiteral("optColor_1"));
    EXPECT_EQ(redOnPaper(), 0);
    Choose(QStringLiteral("optColor_0"));
    // Equal, not merely above 500: going to black and white and back must leave no trace on the
    // page.
    EXPECT_EQ(redOnPaper(), inColour);
    EXPECT_TRUE(errors.texts.isEmpty());
}

TEST_F(PreviewPanelTest, WithoutAPrinterTheScorerIsToldAndNothingPrints)
{
    printers.noPrinter = true;
    QTest::mouseClick(Find<QPushButton>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].text, NoPrinterMessage());
    EXPECT_TRUE(NoPrinterMessage().contains(QStringLiteral("プリンタがありません")));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_FALSE(panel->DoPrint());
    EXPECT_FALSE(QFileInfo::exists(PdfFile()));
}

// A report that fails after drawing has begun sends nothing and leaves no
// file; the error box follows once; the next print is whole.
TEST_F(PreviewPanelTest, AFailingReportAbortsItsPrintJob)
{
    Counting(true);
    QTest::mouseClick(Find<QPushButton>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    EXPECT_EQ(errors.texts.size(), 1);
    // value(0) gives an empty text when no box came, so the check fails instead of reading past
    // the list.
    EXPECT_TRUE(errors.texts.value(0).contains(QStringLiteral("範囲外です。")));
    EXPECT_FALSE(QFileInfo::exists(PdfFile()));
    // A printer was made for this job, as the count of 2 further down shows, but the report failed
    // before anything was begun on it.
    EXPECT_EQ(printers.begun, 0);
    EXPECT_EQ(runs, 1);

    Counting(false);
    EXPECT_TRUE(panel->DoPrint());
    EXPECT_GT(printers.begun, 0);
    EXPECT_EQ(printers.made, 2);
    ASSERT_TRUE(QFileInfo::exists(PdfFile()));
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed: the printed page was not read";
    const QString info = PdfInfo(PdfFile());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
}

TEST_F(PreviewPanelTest, AFailingPreviewLeavesThePartialPageAndOneBoxExceptAfterAZoom)
{
    Counting(true);
    Choose(QStringLiteral("optColor_1"));
    EXPECT_EQ(errors.texts.size(), 1);
    // The title was drawn; the margins were never masked.
    int dark = 0;
    // The title's box runs from 0 to 19.6 across and 0.3 to 1.0 down, so its middle is (9.8,
    // 0.65), and the scan from 9.0 to 11.0 crosses it.
    for (double x = 9.0; x < 11.0; x += 0.02)
        dark += PagePixel(panel->Canvas()->Image(), x, 0.65).lightness() < 128 ? 1 : 0;
    EXPECT_GT(dark, 0);
    Choose(QStringLiteral("optZoom_2"));
    // The zoom did run the failing report, as the count of 2 shows, but its failure adds no second
    // box.
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_EQ(runs, 2);
}

TEST_F(PreviewPanelTest, BackColourIsStoredAndSetOnThePanelAndBothFrames)
{
    EXPECT_EQ(panel->BackColor(), PreviewPanel::DefaultBackColor);
    PropertyBag bag;
    panel->WriteProperties(bag);
    // An untouched panel writes nothing: the default colour is left out of the bag.
    EXPECT_EQ(bag.Count(), 0);

    const PropertyBag stored{{QStringLiteral("BackColor"), quint32(0x123456)}};
    PanelPreview restored(CurrentGame(), nullptr, &stored);
    EXPECT_EQ(restored.BackColor(), 0x123456u);
    // Red sits in the low byte: 0x123456 is red 56, green 34 and blue 12, all in hex.
    EXPECT_EQ(restored.palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
    // Restoring leaves the frames as built.
    EXPECT_EQ(restored.findChild<QWidget*>(QStringLiteral("fraZoom"))->palette().color(QPalette::Window),
              QColor(0xC0, 0xFF, 0xC0));

    QSignalSpy changed(panel.get(), &PreviewPanel::PropertyChanged);
    // The high bit marks a system colour, here the button face, which is looked up in the palette
    // instead of being split into bytes. Unlike restoring, this call reaches both frames too.
    panel->SetBackColor(0x8000000F);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("BackColor"));
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    EXPECT_EQ(Find<QWidget>(QStringLiteral("fraZoom"))->palette().color(QPalette::Window), face);
    EXPECT_EQ(Find<QWidget>(QStringLiteral("fraColor"))->palette().color(QPalette::Window), face);
    panel->WriteProperties(bag);
    // The number is stored as it was set, not as the colour found for it, and is read unsigned
    // because it lies above the signed range.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BackColor")).toUInt(), 0x8000000Fu);
}

// The panel's colour shows around the choices, never behind their labels or options.
TEST_F(PreviewPanelTest, LabelsAndOptionsKeepTheirOwnBackground)
{
    const QImage shot = panel->grab().toImage();
    const QColor panelColour(0xC0, 0xFF, 0xC0);
    // Shows first that this colour is really what the panel paints; otherwise a count of zero
    // below would mean nothing.
    ASSERT_EQ(shot.pixelColor(480, 425), panelColour); // between the choices and the print button
    for (const char* name : {"lblZoom", "lblColor", "optZoom_0", "optColor_1"}) {
        const QWidget* control = Find<QWidget>(QLatin1String(name));
        // A control's own position is relative to its parent, so it is mapped to the panel, whose
        // picture is searched. QRect's bottom() and right() are the last row and column inside,
        // hence the <= in the loops.
        const QRect rect(control->mapTo(panel.get(), QPoint(0, 0)), control->size());
        int showing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                showing += shot.pixelColor(x, y) == panelColour ? 1 : 0;
        EXPECT_EQ(showing, 0) << name;
    }
}
