// The team comparison page: both teams' totals side by side and the score
// by period, filled from the current game.
#include "console/average/teamaverage.h"
#include "model/game.h"
#include "model/startup.h"
#include "platform/flexgrid.h"
#include "util/errors.h"
#include "renderdir.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The grid's colour values hold red in the lowest byte and blue in the third, the reverse of Qt's
// 0xRRGGBB, so 0x0000FF is red and 0xFF0000 is blue.
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
// Label indexes, not positions: read on into CountRows they give the rows as they lie on the page
// from the top, which RowsInTheirOrderFromTheTop checks. These four show made and tried shots with
// a percentage, the others a plain count.
constexpr int ShootingRows[] = {0, 8, 1, 2};
constexpr int CountRows[] = {9, 10, 3, 4, 5, 6, 7};

// Builds the page over the started game. The page's labels stay empty until a test calls FillAll
// or one of the single fill methods, so each test decides what is written and when.
class TeamAverageTest : public ::testing::Test
{
protected:
    TeamAverageTest() : game_(StartMainGame()) {}

    QString A(int k) const { return view_.lblTeamA(k)->text(); }
    QString B(int k) const { return view_.lblTeamB(k)->text(); }
    // Reads all eight columns, the fixed caption column included, so one comparison covers the
    // team letter, the six periods and the total.
    QStringList GridRow(int row) const
    {
        QStringList cells;
        for (int col = 0; col < 8; ++col)
            cells << view_.MSFlexGrid1()->TextMatrix(row, col);
        return cells;
    }
    Player& PlayerA(int slot) { return game_.Team(0).Player(slot); }

    // Only a reference: the fixture does not own the game. It must stay declared before view_,
    // which is initialised from it, because members are built in the order of their declaration.
    Game& game_;
    TeamAverage view_{game_};
};

// The period scores add up to the total, as 17 + 20 + 20 + 21 + 8 + 9 = 95. The shooting rows
// still read "0 - 0  (0%)": the game has made shots but no tries, and without tries the text is
// fixed whatever was made.
TEST_F(TeamAverageTest, DemonstrationGame)
{
    view_.FillAll();
    for (int k : ShootingRows) {
        EXPECT_EQ(A(k), QStringLiteral("0 - 0  (0%)")) << k;
        EXPECT_EQ(B(k), QStringLiteral("0 - 0  (0%)")) << k;
    }
    for (int k : CountRows) {
        EXPECT_EQ(A(k), QStringLiteral("0")) << k;
        EXPECT_EQ(B(k), QStringLiteral("0")) << k;
    }
    EXPECT_EQ(GridRow(1), QStringList({"A", "17", "20", "20", "21", "8", "9", "95"}));
    EXPECT_EQ(GridRow(2), QStringList({"B", "16", "17", "28", "17", "8", "8", "94"}));
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(view_.MSFlexGrid1()->CellForeColorAt(1, col), Red) << col;
        EXPECT_EQ(view_.MSFlexGrid1()->CellForeColorAt(2, col), Blue) << col;
    }
}

// A team whose made and tried shots are exactly the fixture's.
class CleanTeamAverage : public TeamAverageTest
{
protected:
    // Runs after the base class has built the page, so the tests here also rely on the page
    // reading the game when it is filled and not when it is constructed.
    CleanTeamAverage() { game_.Clear(); }
};

// The four quarters show "0" when nobody scored, while both overtime cells stay empty; the total
// is "0" and not empty.
TEST_F(CleanTeamAverage, NewGameShowsNoAttemptsZeroCountsAndEmptyOvertime)
{
    for (int k = 0; k < TeamAverage::RowCount; ++k)
        EXPECT_EQ(A(k), QString()) << "empty before the first fill";
    view_.FillAll();
    for (int k : ShootingRows)
        EXPECT_EQ(A(k), QStringLiteral("0 - 0  (0%)"));
    for (int k : CountRows)
        EXPECT_EQ(B(k), QStringLiteral("0"));
    EXPECT_EQ(GridRow(1), QStringList({"A", "0", "0", "0", "0", "", "", "0"}));
    EXPECT_EQ(GridRow(2), QStringList({"B", "0", "0", "0", "0", "", "", "0"}));
}

// Row 0 adds the two- and three-point shots but not the free throws: 4 + 3 + 2 = 9 made of 9 + 6 +
// 9 = 24 tried. The percentage is cut and not rounded: 9 of 24 is 37.5 and shows 37, 7 of 15 is
// 46.7 and shows 46. With tries present the dash has no blanks around it.
TEST_F(CleanTeamAverage, ShootingTexts)
{
    PlayerA(1).SetTopicCount(TopicTypeCode::TwoPointShot, 4);
    PlayerA(1).SetTopicCount(TopicTypeCode::TwoPointShotT, 9);
    PlayerA(2).SetTopicCount(TopicTypeCode::TwoPointShot, 3);
    PlayerA(2).SetTopicCount(TopicTypeCode::TwoPointShotT, 6);
    PlayerA(3).SetTopicCount(TopicTypeCode::TreePointShot, 2);
    PlayerA(3).SetTopicCount(TopicTypeCode::TreePointShotT, 9);
    PlayerA(4).SetTopicCount(TopicTypeCode::FreeThrow, 3);
    PlayerA(4).SetTopicCount(TopicTypeCode::FreeThrowT, 3);
    view_.FillAll();
    EXPECT_EQ(A(0), QStringLiteral("9-24  (37%)"));
    EXPECT_EQ(A(8), QStringLiteral("7-15  (46%)"));
    EXPECT_EQ(A(1), QStringLiteral("2-9  (22%)"));
    EXPECT_EQ(A(2), QStringLiteral("3-3  (100%)"));
    EXPECT_EQ(B(0), QStringLiteral("0 - 0  (0%)"));
}

// Slot 17 counts like any other: offensive rebounds are 2 + 1 = 3, defensive 5, and row 3 shows
// their sum, 8.
TEST_F(CleanTeamAverage, CountsIncludeEmptySlotsAndReboundsAddUp)
{
    PlayerA(1).SetTopicCount(TopicTypeCode::OffRebound, 2);
    PlayerA(17).SetTopicCount(TopicTypeCode::OffRebound, 1);
    PlayerA(17).SetTopicCount(TopicTypeCode::DefRebound, 5);
    PlayerA(3).SetTopicCount(TopicTypeCode::Assist, 4);
    PlayerA(3).SetTopicCount(TopicTypeCode::Steel, 3);
    PlayerA(3).SetTopicCount(TopicTypeCode::TurnOver, 2);
    PlayerA(3).SetTopicCount(TopicTypeCode::BlockShot, 1);
    view_.FillAll();
    EXPECT_EQ(A(9), QStringLiteral("3"));
    EXPECT_EQ(A(10), QStringLiteral("5"));
    EXPECT_EQ(A(3), QStringLiteral("8"));
    EXPECT_EQ(A(4), QStringLiteral("4"));
    EXPECT_EQ(A(5), QStringLiteral("3"));
    EXPECT_EQ(A(6), QStringLiteral("2"));
    EXPECT_EQ(A(7), QStringLiteral("1"));
}

// Each player's 20000 fits a signed 16-bit number, but their sum of 40000 passes its limit of
// 32767, so it is the adding up that fails.
TEST_F(CleanTeamAverage, CountBeyondSixteenBitsFailsAndKeepsEarlierTexts)
{
    PlayerA(1).SetTopicCount(TopicTypeCode::Assist, 20000);
    PlayerA(2).SetTopicCount(TopicTypeCode::Assist, 20000);
    // Filled first, so that the test can show an earlier label keeping its text when a later one
    // fails.
    view_.OffenceReboundA();
    try {
        view_.AssistA();
        FAIL() << "no error";
    } catch (const KorvexError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
    }
    EXPECT_EQ(A(9), QStringLiteral("0"));
    // Still empty: the error leaves AssistA before the label is written, so no partial sum
    // appears.
    EXPECT_EQ(A(4), QString());
}

// The page reads the game it was given, even beside another current game.
TEST_F(TeamAverageTest, ShowsTheGameItWasGiven)
{
    // Declared before the page that refers to it, so it outlives that page: locals are destroyed
    // in reverse order.
    Game other;
    other.Init();
    other.Team(0).Player(1).SetTopicCount(TopicTypeCode::Assist, 6);
    other.Team(1).SetQuarterScore(2, 12);
    TeamAverage page(other);
    page.FillAll();
    EXPECT_EQ(page.lblTeamA(4)->text(), QStringLiteral("6"));
    EXPECT_EQ(page.MSFlexGrid1()->TextMatrix(2, 2), QStringLiteral("12"));
    // The demonstration game has 17 in this cell, so "0" shows that nothing is taken from it.
    EXPECT_EQ(page.MSFlexGrid1()->TextMatrix(1, 1), QStringLiteral("0"));
    other.Term();
}

// Team A's points in the two overtimes and the texts expected for them in grid columns 5 and 6.
struct OvertimeCase {
    int first;
    int second;
    const char* firstCell;
    const char* secondCell;
};

class OvertimeCells : public CleanTeamAverage, public ::testing::WithParamInterface<OvertimeCase>
{
};

TEST_P(OvertimeCells, DecidedByTheTeamsOwnPoints)
{
    // Periods 5 and 6 are the overtimes, and their numbers are also their grid columns.
    const OvertimeCase& c = GetParam();
    game_.Team(0).SetQuarterScore(5, c.first);
    game_.Team(0).SetQuarterScore(6, c.second);
    // The other team scored in both overtimes; it changes nothing for team A.
    game_.Team(1).SetQuarterScore(5, 7);
    game_.Team(1).SetQuarterScore(6, 6);
    view_.TeamScore();
    EXPECT_EQ(view_.MSFlexGrid1()->TextMatrix(1, 5), QString::fromLatin1(c.firstCell));
    EXPECT_EQ(view_.MSFlexGrid1()->TextMatrix(1, 6), QString::fromLatin1(c.secondCell));
    EXPECT_EQ(view_.MSFlexGrid1()->TextMatrix(1, 7), QString::number(c.first + c.second));
    EXPECT_EQ(view_.MSFlexGrid1()->TextMatrix(2, 5), QStringLiteral("7"));
    EXPECT_EQ(view_.MSFlexGrid1()->TextMatrix(2, 6), QStringLiteral("6"));
}

// The first overtime shows when either overtime has points, so 0 and 4 give "0" and "4". The
// second shows only for its own points, so 5 and 0 give "5" and an empty cell.
INSTANTIATE_TEST_SUITE_P(Cases, OvertimeCells, ::testing::Values(
    OvertimeCase{0, 4, "0", "4"}, OvertimeCase{5, 0, "5", ""}, OvertimeCase{0, 0, "", ""},
    OvertimeCase{3, 2, "3", "2"}));

// Pairs of top edge and label index are sorted by the edge, which leaves the indexes in the order
// seen on the page. The three labels of a row must share one top edge, or sorting by team A's
// label alone would prove nothing for the others.
TEST_F(TeamAverageTest, RowsInTheirOrderFromTheTop)
{
    std::vector<std::pair<int, int>> tops;
    for (int k = 0; k < TeamAverage::RowCount; ++k) {
        const QRect a = view_.lblTeamA(k)->geometry();
        EXPECT_EQ(view_.lblAverage(k)->geometry().top(), a.top()) << k;
        EXPECT_EQ(view_.lblTeamB(k)->geometry().top(), a.top()) << k;
        tops.emplace_back(a.top(), k);
    }
    std::sort(tops.begin(), tops.end());
    std::vector<int> order;
    for (const auto& [top, k] : tops)
        order.push_back(k);
    EXPECT_EQ(order, (std::vector<int>{0, 8, 1, 2, 9, 10, 3, 4, 5, 6, 7}));
    // The second row from the top is the two-pointers' row, and TwoPointA writes it.
    EXPECT_EQ(view_.lblAverage(8)->text(), QStringLiteral("2ポイントシュート"));
    EXPECT_EQ(view_.lblTeamA(8)->geometry(), QRect(24, 40, 201, 25));
    // Only the tries are set; the made shots are already in the game. 39 of 40 is 97.5 percent and
    // is cut to 97.
    PlayerA(1).SetTopicCount(TopicTypeCode::TwoPointShotT, 40);
    view_.TwoPointA();
    // The demonstration's 39 made two-pointers of team A over those attempts.
    EXPECT_EQ(A(8), QStringLiteral("39-40  (97%)"));
    // TwoPointA writes its own label only; the field goal row above it waits for its own fill.
    EXPECT_EQ(A(0), QString());
    EXPECT_EQ(view_.lblAverage(7)->text(), QStringLiteral("ブロックショット"));
    for (const char* shape : {"Shape1_8", "Shape2_8", "Shape3_8"})
        EXPECT_NE(view_.findChild<QWidget*>(QString::fromLatin1(shape)), nullptr) << shape;
    EXPECT_NE(view_.findChild<QLabel*>(QStringLiteral("lblTeamB_10")), nullptr);
}

// All of this is in place once the page is constructed, before any score is written.
TEST_F(TeamAverageTest, ScoreGridPrepared)
{
    FlexGrid* grid = view_.MSFlexGrid1();
    EXPECT_EQ(grid->objectName(), QStringLiteral("MSFlexGrid1"));
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cols(), 8);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(GridRow(0), QStringList({"チーム", "1Q", "2Q", "3Q", "4Q", "OT", "2OT", "TOTAL"}));
    for (int col = 0; col < 8; ++col) {
        // Kept in whole pixels: 1000 twips are 67 pixels.
        EXPECT_NEAR(grid->ColWidth(col), 1000, TwipsPerPixel);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(grid->CellAlignmentAt(row, col), FlexAlign::CenterCenter);
    }
    // The current cell starts on the first score cell. TeamScore has to leave it there, whatever
    // cells it passes through while writing and colouring.
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    view_.TeamScore();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    // All three rows show inside the grid's 890 twips, with no scroll bars.
    EXPECT_LE(grid->RowPos(2) + grid->RowHeight(2), grid->Height());
    EXPECT_EQ(grid->ScrollBars(), FlexScrollBars::None);
    EXPECT_EQ(grid->Left(), 360);
    EXPECT_EQ(grid->Top(), 5520);
}

// Outlines are sampled on the label's edge, five pixels along to stay off the corner; the insides
// are sampled three pixels in, past the outline.
TEST_F(TeamAverageTest, PaintedPage)
{
    view_.FillAll();
    const QImage page = view_.grab().toImage();
    page.save(QDir(RenderDir()).filePath(QStringLiteral("team-average.png")));
    // Red, black and blue outlines around the first row's three labels; the
    // figures' insides white, the caption's the button face.
    const QRect a = view_.lblTeamA(0)->geometry(), c = view_.lblAverage(0)->geometry(),
                b = view_.lblTeamB(0)->geometry();
    EXPECT_EQ(page.pixelColor(a.left() + 5, a.top()), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(c.left() + 5, c.top()), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(b.left() + 5, b.bottom()), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(a.left() + 3, a.top() + 3), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(c.left() + 3, c.top() + 3), view_.palette().color(QPalette::Button));
}

} // namespace
