/*
 * Drives a vertical gauge that shows a count out of a limit as stacked cells, and checks the
 * property bag its settings are saved in. Each gauge test builds its gauge through MakeGauge under
 * the fixture's host widget, calls setters, then compares cell colours, geometry, painted pixels
 * and PropertyChanged signals with what it expects. Up to a limit of 99 there is one child cell
 * per foul; above that the gauge paints a single bar and Cell returns null, so Filled fits only
 * the cell form. Lowering the limit alone below the current count is refused, which is why many
 * tests set the count first and the limit after it.
 */
#include "console/recording/foulgauge.h"
#include "console/shared/propertybag.h"
#include "util/errors.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Red is the lowest byte and blue the third, the reverse of QRgb. The paint tests rely on this
// when they expect the default fill, 0xFF, to come out as Qt::red.
constexpr quint32 red = 0xFF;
constexpr quint32 green = 0xFF00;
constexpr quint32 blue = 0xFF0000;

class FoulGaugeTest : public ::testing::Test
{
protected:
    FoulGaugeTest()
    {
        // The font must be set before a gauge is made, because two tests expect a gauge without a
        // saved font to take host.font().
        host.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 11));
        host.resize(100, 420);
        // A child widget becomes visible only when its parent is, so without this the gauges would
        // not get the paint events that the redraw test counts.
        host.show();
    }

    // A null pointer stands for a gauge with no saved settings, while an empty bag is a separate
    // input; both are expected to give the defaults. The gauge has a Qt parent as well as a
    // unique_ptr. That works because the pointer is local to the test body and deletes the gauge
    // before the host goes, and a deleted child removes itself from its parent.
    std::unique_ptr<FoulGauge> MakeGauge(const PropertyBag* saved = nullptr)
    {
        auto gauge = std::make_unique<FoulGauge>(&host, saved);
        // 407 pixels do not divide evenly among 7 or 5 cells, so the layout checks also cover how
        // the spare pixels are shared out.
        gauge->setGeometry(0, 0, 17, 407);
        gauge->show();
        return gauge;
    }

    // Cells 1..Max as filled (true) or empty (false), checked against the gauge's colours.
    static std::vector<bool> Filled(const FoulGauge& gauge)
    {
        std::vector<bool> filled;
        for (int k = 1; k <= gauge.Max(); ++k) {
            const quint32 back = gauge.Cell(k)->BackColor();
            // A cell in some third colour would otherwise just be counted as empty. Entry k - 1 of
            // the result belongs to cell k, and the result means something only while the fill and
            // background colours differ.
            EXPECT_TRUE(back == gauge.FillColor() || back == gauge.BackColor()) << "cell " << k;
            filled.push_back(back == gauge.FillColor());
        }
        return filled;
    }

    // findChildren sees an object until it is destroyed, so a cell that was merely hidden, or was
    // still waiting for deleteLater, would be counted and fail the test.
    static int CellChildren(const FoulGauge& gauge)
    {
        return int(gauge.findChildren<FoulGaugeCell*>().size());
    }

    // As a fixture member it outlives the gauges, which are local to the test bodies.
    QWidget host;
};

TEST_F(FoulGaugeTest, NewGaugeWithoutSavedSettingsShowsFourOfSeven)
{
    const auto gauge = MakeGauge();
    EXPECT_EQ(gauge->Max(), 7);
    EXPECT_EQ(gauge->Value(), 4);
    EXPECT_EQ(gauge->BorderStyle(), 1);
    EXPECT_EQ(gauge->BackColor(), 0x80000005u);
    EXPECT_EQ(gauge->FillColor(), red);
    EXPECT_EQ(gauge->ForeColor(), 0x80000008u);
    EXPECT_EQ(gauge->Font(), host.font());
    EXPECT_EQ(CellChildren(*gauge), 7);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, true, false, false, false}));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(gauge->Cell(k)->BorderStyle(), 1);
        EXPECT_EQ(gauge->Cell(k)->objectName(), QStringLiteral("picCell_%1").arg(k));
    }
    // Cells are numbered from 1 to Max, and a number outside that range gives null instead of an
    // error.
    EXPECT_EQ(gauge->Cell(0), nullptr);
    EXPECT_EQ(gauge->Cell(8), nullptr);
}

struct FillCase
{
    // May be larger than the limit of 5 that the test sets.
    int value;
    // Cells expected to be filled, counted from the bottom: the value capped at 5.
    int filled;
};

class FoulGaugeFillTest : public FoulGaugeTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(FoulGaugeFillTest, FillsTheLowestCellsEvenPastMax)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(0);
    gauge->SetMax(5);
    gauge->SetValue(GetParam().value);
    // The count is kept as given even past the limit. With 7 on a limit of 5, Value stays 7 while
    // all five cells are filled.
    EXPECT_EQ(gauge->Value(), GetParam().value);
    std::vector<bool> expected(5, false);
    std::fill(expected.begin(), expected.begin() + GetParam().filled, true);
    EXPECT_EQ(Filled(*gauge), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FoulGaugeFillTest,
                         ::testing::Values(FillCase{0, 0}, FillCase{1, 1}, FillCase{5, 5}, FillCase{7, 5}));

struct RefusalCase
{
    const char* name;
    // The limit and count in force before the refused call. The count may be above the limit,
    // since only lowering the limit under the count is refused, not raising the count over the
    // limit.
    int max;
    int value;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*set)(FoulGauge&);
};

class FoulGaugeRefusalTest : public FoulGaugeTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(FoulGaugeRefusalTest, RefusesWithInvalidArgumentAndChangesNothing)
{
    const auto gauge = MakeGauge();
    // The order matters. Emptying the count first lets the limit go down to 3, which the starting
    // count of 4 would block, and the wanted count comes last because it may lie above the limit.
    gauge->SetValue(0);
    gauge->SetMax(GetParam().max);
    gauge->SetValue(GetParam().value);
    const std::vector<bool> before = Filled(*gauge);
    // Attached after the set-up, so it counts signals from the refused call only.
    QSignalSpy changed(gauge.get(), &FoulGauge::PropertyChanged);
    try {
        GetParam().set(*gauge);
        // Reached only if the setter returned normally. An exception of another type passes the
        // handler below and is reported by the test framework.
        FAIL() << "no error raised";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
    }
    EXPECT_EQ(gauge->Max(), GetParam().max);
    EXPECT_EQ(gauge->Value(), GetParam().value);
    EXPECT_EQ(CellChildren(*gauge), GetParam().max);
    EXPECT_EQ(Filled(*gauge), before);
    EXPECT_EQ(changed.count(), 0);
}

// In MaxBelowValue the limit would go up, from 5 to 6, yet it is still refused because the count
// is 7: the new limit is held against the count, not against the old limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoulGaugeRefusalTest,
    ::testing::Values(RefusalCase{"MaxBelowValue", 5, 7, [](FoulGauge& g) { g.SetMax(6); }},
                      RefusalCase{"MaxZero", 5, 0, [](FoulGauge& g) { g.SetMax(0); }},
                      RefusalCase{"MaxNegative", 3, 0, [](FoulGauge& g) { g.SetMax(-1); }},
                      RefusalCase{"ValueNegative", 5, 2, [](FoulGauge& g) { g.SetValue(-1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoulGaugeTest, ShrinkingRemovesTopCellsAndTheRestShareTheHeight)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(3);
    gauge->SetMax(5);
    EXPECT_EQ(CellChildren(*gauge), 5);
    EXPECT_EQ(gauge->Cell(6), nullptr);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, false, false}));
    // Cell 1 at the bottom, Max at the top, bands touching, covering the whole height.
    EXPECT_EQ(gauge->Cell(5)->geometry().top(), 0);
    // QRect::bottom() is top + height - 1, so the last row is height - 1, and touching cells
    // differ by one in the loop below.
    EXPECT_EQ(gauge->Cell(1)->geometry().bottom(), gauge->height() - 1);
    for (int k = 1; k < 5; ++k) {
        EXPECT_EQ(gauge->Cell(k)->geometry().top(), gauge->Cell(k + 1)->geometry().bottom() + 1);
        // 407 / 5 is 81.4, so whole-pixel cells can only come near it.
        EXPECT_NEAR(gauge->Cell(k)->height(), gauge->height() / 5.0, 1.0);
        EXPECT_EQ(gauge->Cell(k)->width(), gauge->width());
    }
}

TEST_F(FoulGaugeTest, ResizingLaysTheCellsOutAgain)
{
    const auto gauge = MakeGauge();
    gauge->resize(20, 140);
    // 140 / 7 gives exactly 20 pixels a cell, so no rounding is involved: cell 7 starts at 0 and
    // cell 1 at 6 * 20 = 120.
    EXPECT_EQ(gauge->Cell(7)->geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(gauge->Cell(1)->geometry(), QRect(0, 120, 20, 20));
}

TEST_F(FoulGaugeTest, GrowingAddsEmptyCellsWithTheGaugesLook)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(0);
    gauge->SetMax(5);
    gauge->SetBorderStyle(0);
    gauge->SetForeColor(green);
    const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    gauge->SetFont(font);
    // A count of 6 on a limit of 5 fills all five cells. Raising the limit to 7 then adds cells 6
    // and 7 empty: SetMax alone does not fill new cells from the count, whereas SetMaxAndValue
    // does.
    gauge->SetValue(6);
    gauge->SetMax(7);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, true, true, false, false}));
    for (int k = 6; k <= 7; ++k) {
        EXPECT_EQ(gauge->Cell(k)->BorderStyle(), 0);
        EXPECT_EQ(gauge->Cell(k)->ForeColor(), green);
        EXPECT_EQ(gauge->Cell(k)->Font(), font);
        // A child created under a parent that is already visible stays hidden until it is shown,
        // so growing has to show the new cells explicitly.
        EXPECT_FALSE(gauge->Cell(k)->isHidden());
    }
}

TEST_F(FoulGaugeTest, ColoursReachOnlyTheirOwnCells)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(2);
    gauge->SetMax(5);
    gauge->SetBackColor(blue);
    std::vector<quint32> backs;
    for (int k = 1; k <= 5; ++k)
        backs.push_back(gauge->Cell(k)->BackColor());
    EXPECT_EQ(backs, (std::vector<quint32>{red, red, blue, blue, blue}));

    gauge->SetFillColor(green);
    backs.clear();
    for (int k = 1; k <= 5; ++k)
        backs.push_back(gauge->Cell(k)->BackColor());
    EXPECT_EQ(backs, (std::vector<quint32>{green, green, blue, blue, blue}));
}

TEST_F(FoulGaugeTest, NewFillColourWithNothingFilledWaitsForTheValue)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(0);
    // No cell is filled, so none may change colour now; the gauge has to remember green and use it
    // when the count next rises.
    gauge->SetFillColor(green);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(gauge->Cell(k)->BackColor(), gauge->BackColor());
    gauge->SetValue(1);
    EXPECT_EQ(gauge->Cell(1)->BackColor(), green);
    EXPECT_EQ(gauge->Cell(2)->BackColor(), gauge->BackColor());
}

TEST_F(FoulGaugeTest, SettingTheCurrentValueTellsTheHostNothingButFontAlwaysReapplies)
{
    const auto gauge = MakeGauge();
    QSignalSpy changed(gauge.get(), &FoulGauge::PropertyChanged);
    // Six setters are each given the value they already hold, and together they must emit nothing.
    // SetFont, tested below, is the exception.
    gauge->SetBackColor(gauge->BackColor());
    gauge->SetFillColor(gauge->FillColor());
    gauge->SetForeColor(gauge->ForeColor());
    gauge->SetBorderStyle(gauge->BorderStyle());
    gauge->SetMax(gauge->Max());
    gauge->SetValue(gauge->Value());
    EXPECT_EQ(changed.count(), 0);

    // A cell's own font changed behind the gauge's back comes back with the same font.
    gauge->Cell(3)->SetFont(QFont(QStringLiteral("IPAGothic"), 20));
    gauge->SetFont(gauge->Font());
    // An assertion that stops the test, because at(0) on an empty spy would read out of range.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Font"));
    EXPECT_EQ(gauge->Cell(3)->Font(), gauge->Font());
}

TEST_F(FoulGaugeTest, PaintsFilledCellsAndTheirNumbersFromTheBottom)
{
    const auto gauge = MakeGauge();
    // White background and black text leave three clear colours to tell apart: the fill, the
    // background and the ink.
    gauge->SetBackColor(0xFFFFFF);
    gauge->SetForeColor(0);
    gauge->SetFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    const QImage image = gauge->grab().toImage();
    // Saving the picture is optional and never decides the test, since the result of save is
    // ignored. It is stretched four times in width and twice in height because the gauge is only
    // 17 pixels wide.
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        image.scaled(image.width() * 4, image.height() * 2).save(dir + QStringLiteral("/foulgauge.png"));
    const auto pixel = [&](int k, int dx, int dy) {
        const QRect r = gauge->Cell(k)->geometry();
        return image.pixelColor(r.left() + dx, r.top() + dy);
    };
    EXPECT_EQ(pixel(1, 3, 3), QColor(Qt::red));
    EXPECT_EQ(pixel(4, 3, 3), QColor(Qt::red));
    EXPECT_EQ(pixel(5, 3, 3), QColor(Qt::white));
    // Some dark ink of the number lies near the middle of every cell.
    for (int k = 1; k <= 7; ++k) {
        const QRect r = gauge->Cell(k)->geometry();
        bool ink = false;
        // Scans the middle half of the cell's height and leaves out two pixels at each side, so a
        // border cannot pass for a number. Pure red has a lightness of about 127 and white 255, so
        // a limit of 80 lets only dark ink through on filled and empty cells alike.
        for (int y = r.top() + r.height() / 4; y < r.bottom() - r.height() / 4; ++y)
            for (int x = r.left() + 2; x < r.right() - 2; ++x)
                ink = ink || image.pixelColor(x, y).lightness() < 80;
        EXPECT_TRUE(ink) << "cell " << k;
    }
}

TEST_F(FoulGaugeTest, ANewValueRedrawsTheCellsAtOnce)
{
    const auto gauge = MakeGauge();
    // Delivers the paints still pending from show() first, so that a higher count afterwards can
    // only come from SetValue.
    QApplication::processEvents();
    const int before = gauge->Cell(5)->PaintCount();
    gauge->SetValue(5);
    // No event loop pass in between: the scorer sees the foul as it is recorded.
    EXPECT_GT(gauge->Cell(5)->PaintCount(), before);
}

TEST_F(FoulGaugeTest, LimitAndCountTogetherSurviveALimitBelowTheCount)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(7);
    // SetMax(5) alone would be refused here because the count is 7; given together, only the new
    // pair has to be valid.
    gauge->SetMaxAndValue(5, 3);
    EXPECT_EQ(gauge->Max(), 5);
    EXPECT_EQ(gauge->Value(), 3);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, false, false}));
    // Growing this way fills new cells too: of eight cells, 4 to 6 join the three already filled.
    gauge->SetMaxAndValue(8, 6);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_THROW(gauge->SetMaxAndValue(0, 0), KorvexError);
}

TEST_F(FoulGaugeTest, LimitAndCountTogetherRefuseBeforeEmptyingTheCount)
{
    const auto gauge = MakeGauge();
    gauge->SetValue(6);
    // The first pair has a bad limit, the second a good limit with a bad count. The second matters
    // most: a limit of 3 applied before the count was checked would leave the gauge half changed.
    for (const auto& [max, value] : {std::pair{0, 2}, std::pair{3, -1}}) {
        try {
            gauge->SetMaxAndValue(max, value);
            // Unlike FAIL, this does not leave the function, so the second pair is still tried.
            ADD_FAILURE() << "no error raised for " << max << ", " << value;
        } catch (const KorvexError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
        }
        EXPECT_EQ(gauge->Max(), 7);
        EXPECT_EQ(gauge->Value(), 6);
        EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, true, true, true, false}));
    }
}

struct BarCase {
    const char* name;
    int max;
    int value;
    // Expected colour at a quarter of the height from the top, reached only by a level above about
    // three quarters.
    bool upperQuarterFilled;
    // Expected colour at three quarters of the height from the top, reached by a level above about
    // one quarter.
    bool lowerQuarterFilled;
};

// The test framework finds this by argument-dependent lookup and prints the case's name instead of
// its raw bytes.
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

class FoulGaugeBarTest : public FoulGaugeTest, public ::testing::WithParamInterface<BarCase> {};

// A limit read from a file may be any positive number: above 99 the gauge
// paints the level itself and keeps no child per foul.
TEST_P(FoulGaugeBarTest, AnyLimitIsOneBarWithoutAChildPerFoul)
{
    const BarCase& c = GetParam();
    const auto gauge = MakeGauge();
    gauge->SetBackColor(0xFFFFFF);
    gauge->SetMaxAndValue(c.max, c.value);
    EXPECT_EQ(gauge->Max(), c.max);
    EXPECT_EQ(gauge->Value(), c.value);
    EXPECT_TRUE(gauge->ShowsBar());
    // Counts every widget below the gauge, not just cells, so children of another type per foul
    // would fail as well.
    EXPECT_LE(gauge->findChildren<QWidget*>().size(), 1);
    EXPECT_EQ(gauge->Cell(1), nullptr);
    const QImage image = gauge->grab().toImage();
    const int x = gauge->width() / 2;
    EXPECT_EQ(image.pixelColor(x, gauge->height() / 4), QColor(c.upperQuarterFilled ? Qt::red : Qt::white));
    EXPECT_EQ(image.pixelColor(x, gauge->height() * 3 / 4), QColor(c.lowerQuarterFilled ? Qt::red : Qt::white));
}

// At a height of 407 the samples lie at rows 101 and 305. A half-full bar begins near row 203, so
// only the lower one is red. Three fouls out of the largest int come to far less than a pixel, so
// both stay white, and 2000 out of 1000 is capped at a full bar.
INSTANTIATE_TEST_SUITE_P(Limits, FoulGaugeBarTest, ::testing::Values(
    BarCase{"OneHundredHalfFull", 100, 50, false, true},
    BarCase{"FiftyThousandHalfFull", 50000, 25000, false, true},
    BarCase{"LargestWithThreeFouls", std::numeric_limits<int>::max(), 3, false, false},
    BarCase{"CountAboveTheLimit", 1000, 2000, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoulGaugeTest, NinetyNineCellsAreStillCellsAndTheBarGivesThemBackWithItsLevel)
{
    const auto gauge = MakeGauge();
    // 99 is the last limit shown as cells; the table above has 100 as the first bar.
    gauge->SetMaxAndValue(99, 2);
    EXPECT_FALSE(gauge->ShowsBar());
    EXPECT_EQ(CellChildren(*gauge), 99);
    ASSERT_NE(gauge->Cell(99), nullptr);
    EXPECT_EQ(gauge->Cell(99)->geometry().top(), 0);

    // Settings changed while the bar shows reach the cells made again.
    gauge->SetMaxAndValue(std::numeric_limits<int>::max(), 3);
    gauge->SetFillColor(green);
    gauge->SetForeColor(blue);
    gauge->SetBorderStyle(0);
    gauge->SetMaxAndValue(5, 3);
    EXPECT_FALSE(gauge->ShowsBar());
    EXPECT_EQ(CellChildren(*gauge), 5);
    EXPECT_EQ(Filled(*gauge), (std::vector<bool>{true, true, true, false, false}));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(gauge->Cell(k)->isHidden()) << k;
        EXPECT_EQ(gauge->Cell(k)->ForeColor(), blue) << k;
        EXPECT_EQ(gauge->Cell(k)->BorderStyle(), 0) << k;
    }
    EXPECT_EQ(gauge->Cell(1)->BackColor(), green);
    EXPECT_EQ(gauge->Cell(5)->geometry().top(), 0);
    EXPECT_EQ(gauge->Cell(1)->geometry().bottom(), gauge->height() - 1);
}

TEST_F(FoulGaugeTest, SavedSettingsAreReadInOrderAndCellsTakeThem)
{
    const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    const PropertyBag saved{{"BackColor", 0x8000000Fu}, {"ForeColor", 0x80000012u},
                            {"Font", font},           {"BorderStyle", 0},
                            {"Max", 5},               {"Value", 2}};
    const auto gauge = MakeGauge(&saved);
    EXPECT_EQ(gauge->Max(), 5);
    EXPECT_EQ(gauge->Value(), 2);
    // The bag has no fill colour, so the default applies.
    EXPECT_EQ(gauge->FillColor(), red);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(gauge->Cell(k)->BackColor(), k <= 2 ? red : 0x8000000Fu) << k;
        EXPECT_EQ(gauge->Cell(k)->ForeColor(), 0x80000012u);
        EXPECT_EQ(gauge->Cell(k)->Font(), font);
        EXPECT_EQ(gauge->Cell(k)->BorderStyle(), 0);
    }

    PropertyBag written;
    gauge->WriteProperties(written);
    // Equality holds because all six saved values differ from their defaults, and the fill colour,
    // being at its default, is not written.
    EXPECT_EQ(written, saved);
}

TEST_F(FoulGaugeTest, MissingSavedSettingsTakeDefaultsAndDefaultsAreNotWritten)
{
    const PropertyBag empty;
    const auto gauge = MakeGauge(&empty);
    EXPECT_EQ(gauge->Max(), 7);
    EXPECT_EQ(gauge->Value(), 4);
    EXPECT_EQ(gauge->BorderStyle(), 1);
    EXPECT_EQ(gauge->Font(), host.font());
    PropertyBag written;
    gauge->WriteProperties(written);
    EXPECT_EQ(written.Count(), 0);

    gauge->SetValue(0);
    gauge->SetMax(8);
    gauge->SetFillColor(blue);
    gauge->WriteProperties(written);
    EXPECT_EQ(written.Names(), (QStringList{"FillColor", "Max", "Value"}));
    // Back to a default: the stale entry goes.
    gauge->SetValue(4);
    gauge->WriteProperties(written);
    EXPECT_EQ(written.Names(), (QStringList{"FillColor", "Max"}));
}

TEST_F(FoulGaugeTest, SavingIntoAnEarlierSaveKeepsTheReadingOrder)
{
    const auto gauge = MakeGauge();
    PropertyBag written{{"Max", 5}, {"Value", 2}};
    gauge->SetFillColor(blue);
    gauge->SetValue(2);
    gauge->WriteProperties(written);
    // The old Max entry goes because this gauge's limit is the default 7. FillColor is new to the
    // bag but must come before the Value entry already there, so appending new names would not be
    // enough.
    EXPECT_EQ(written.Names(), (QStringList{"FillColor", "Value"}));
}

TEST(PropertyBagTest, ReadsByNameWhateverTheCaseAndKeepsOrder)
{
    PropertyBag bag;
    // The third argument is the property's default; a value equal to it would not be stored.
    bag.WriteProperty("TeamColor", 0xFF, 0);
    bag.WriteProperty("BackColorSel", 0x8080FF, 0x8000000D);
    bag.WriteProperty("teamcolor", 0xFF0000, 0);
    // The write under another case replaced the first entry: it kept its place and its original
    // spelling, and only the value changed.
    EXPECT_EQ(bag.Names(), (QStringList{"TeamColor", "BackColorSel"}));
    EXPECT_EQ(ReadColorProperty(bag, "TEAMCOLOR", 0), 0xFF0000u);
    EXPECT_EQ(ReadColorProperty(bag, "Missing", 7), 7u);
    EXPECT_EQ(bag.ReadProperty("Missing", 3).toInt(), 3);
    // Negative ints as stored by a 32-bit signed writer still read as the code.
    const PropertyBag signedBag{{"BackColorSel", int(0x8000000D)}};
    EXPECT_EQ(ReadColorProperty(signedBag, "BackColorSel", 0), 0x8000000Du);
    const PropertyBag junk{{"BackColorSel", "blue"}};
    // Text that is not a number gives the caller's default, not 0.
    EXPECT_EQ(ReadColorProperty(junk, "BackColorSel", 5), 5u);
}

} // namespace
