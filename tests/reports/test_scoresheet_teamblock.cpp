/*
 * Reads back the two team blocks of a drawn score sheet and compares them with known figures. A
 * test first changes the demonstration game if its case needs that, then calls Draw(), and only
 * then asks page for the texts, lines and circles inside a rectangle. The helpers turn team,
 * column and row into that rectangle: the left part carries names and figures, the right part
 * uniform numbers, entry marks, fouls and time-outs. Texts come back in drawing order, which
 * several tests use to tell a second, red drawing from the first.
 */
#include "model/player.h"
#include "model/team.h"
#include "reports/support/sheetfixture.h"

#include <cmath>

namespace {

// Colours keep red in the low byte, so 0x0000FF is red and not blue.
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Black = 0x000000;

// Matrix row of roster slot k.
int SlotRow(int slot)
{
    // Row 3 carries the column codes, so slot 1 is row 4 and slot 18 is row 21, directly above the
    // first coach's row, 22.
    return slot + 3;
}

// Joined text of a strip that starts at the cell's left edge and is 0.4 wide per column: the name,
// read with columns = 5, covers 2.0.
QString LeftText(const SheetPage& page, int team, int column, int row, float columns = 1)
{
    const BlockCell cell = LeftCell(team, column, row);
    return page.TextIn(cell.left, cell.top, cell.left + 0.4f * columns, cell.bottom);
}

// Returns the single drawing operations rather than joined text, because callers check their
// number, order and colour.
std::vector<SurfaceOp> RightTexts(const SheetPage& page, int team, int column, int row)
{
    const BlockCell cell = RightCell(team, column, row);
    return page.TextsIn(cell.left, cell.top, cell.right, cell.bottom);
}

// Sum of a statistic column as first drawn (the red rows are drawn twice).
int ColumnSum(const SheetPage& page, int team, int column)
{
    int sum = 0;
    for (int slot = 1; slot <= 18; ++slot) {
        const BlockCell cell = LeftCell(team, column, SlotRow(slot));
        // Counting black texts alone takes each figure once: a row with five fouls has a black 5
        // and a red 5 in column 20 and must add 5, not 10. An empty slot has no text and adds
        // nothing.
        for (const SurfaceOp& op : page.TextsIn(cell.left, cell.top, cell.right, cell.bottom))
            if (op.color == Black)
                sum += op.text.toInt();
    }
    return sum;
}

} // namespace

// Checks one known row cell by cell, then whole columns against the team totals, so a figure in a
// wrong row or column shows up in one or the other.
TEST_F(ScoreSheetTest, PlayerRowsCarryTheirFiguresAndTheColumnsAddUp)
{
    Draw();
    const int row = SlotRow(1); // team A's #4
    EXPECT_EQ(RightTexts(page, 0, 1, row).at(0).text, QStringLiteral("4"));
    // By the codes checked below, column 8 is 2P, 12 is FT and 13 is TS: 12 + 3 = 15 points.
    EXPECT_EQ(LeftText(page, 0, 8, row), QStringLiteral("12"));
    EXPECT_EQ(LeftText(page, 0, 12, row), QStringLiteral("3"));
    EXPECT_EQ(LeftText(page, 0, 13, row), QStringLiteral("15"));
    EXPECT_EQ(LeftText(page, 0, 20, row), QStringLiteral("2"));
    // Registered players show 0; empty slots show nothing.
    EXPECT_EQ(LeftText(page, 0, 7, row), QStringLiteral("0"));
    // Slot 13 is empty: its total stays blank, yet the printed row number in column 1 is there.
    EXPECT_EQ(LeftText(page, 0, 13, SlotRow(13)), QString());
    EXPECT_EQ(LeftText(page, 0, 1, SlotRow(13)), QStringLiteral("13"));

    bool captain = false;
    // The captain may sit in any of the 12 filled slots. The strip of five columns spans 2 to 6,
    // up to the first figure in column 7.
    for (int slot = 1; slot <= 12; ++slot)
        captain = captain || LeftText(page, 0, 2, SlotRow(slot), 5).contains(QStringLiteral("Ａ山六郎(C)"));
    EXPECT_TRUE(captain);

    EXPECT_EQ(ColumnSum(page, 0, 13), 95);
    EXPECT_EQ(ColumnSum(page, 1, 13), 94);
    EXPECT_EQ(ColumnSum(page, 0, 20), 20);
    EXPECT_EQ(ColumnSum(page, 1, 20), 18);

    // The column codes, "T0" with the digit zero.
    QString codes;
    // A blank goes after every code, the last one included, which is why the expected text ends in
    // a blank.
    for (int column = 7; column <= 20; ++column)
        codes += LeftText(page, 0, column, 3) + QLatin1Char(' ');
    EXPECT_EQ(codes, QStringLiteral("2S 2P 3S 3P FS FT TS OR DR AS ST T0 BS PF "));
    EXPECT_EQ(LeftText(page, 0, 1, 3, 1).left(3), QString());
    EXPECT_EQ(page.TextIn(0, 4.05f, 2.4f, 4.45f), QStringLiteral("   選手指名"));
}

// The red row is painted over the black one, so every redrawn cell holds two texts: index 0 is
// black, index 1 red.
TEST_F(ScoreSheetTest, FiveFoulsRedrawTheRowInRedWithFiveCodes)
{
    Draw();
    const int row = SlotRow(10); // team A's #13
    const auto number = RightTexts(page, 0, 1, row);
    // ASSERT instead of EXPECT, since number[1] below must exist.
    ASSERT_EQ(number.size(), 2u);
    EXPECT_EQ(number[1].text, QStringLiteral("13"));
    EXPECT_EQ(number[1].color, Red);
    for (int column = 7; column <= 20; ++column) {
        const BlockCell cell = LeftCell(0, column, row);
        const auto drawn = page.TextsIn(cell.left, cell.top, cell.right, cell.bottom);
        ASSERT_EQ(drawn.size(), 2u) << column;
        EXPECT_EQ(drawn[1].color, Red);
        EXPECT_EQ(drawn[1].text, drawn[0].text);
    }
    // The cell holds the figure twice, so just its first character is compared.
    EXPECT_EQ(LeftText(page, 0, 20, row).left(1), QStringLiteral("5"));
    // Columns 3 to 7 of the right part are the five foul boxes; five fouls leave none of them
    // empty.
    for (int column = 3; column <= 7; ++column)
        EXPECT_FALSE(RightTexts(page, 0, column, row).empty()) << column;
    // The row number is not drawn again; a four-foul row stays black.
    EXPECT_EQ(page.TextsIn(0, LeftCell(0, 1, row).top, 0.4f, LeftCell(0, 1, row).bottom).size(), 1u);
    for (const SurfaceOp& op : RightTexts(page, 0, 1, SlotRow(1)))
        EXPECT_EQ(op.color, Black);
}

// One foul count under one limit. The limit is varied to show that it has no say in the colour.
struct FoulOutCase {
    const char* name;
    int fouls;
    int playerFoulMax;
    bool red;
};

// googletest finds this by overload and prints the case name in failure messages instead of the
// raw bytes.
void PrintTo(const FoulOutCase& c, std::ostream* os)
{
    *os << c.name;
}

class FoulOutRow : public ScoreSheetTest, public ::testing::WithParamInterface<FoulOutCase>
{
};

// The row turns red at exactly five fouls, whatever the game's limit: the
// name and the 14 figures in the left part, the uniform number in the right.
TEST_P(FoulOutRow, TurnsRedAtExactlyFiveFouls)
{
    const FoulOutCase& c = GetParam();
    game().Setting().SetPlayerFoulMax(c.playerFoulMax);
    Player& player = game().Team(0).Player(11); // #14, no fouls in the demonstration game
    ASSERT_TRUE(player.IsRegisted());
    // Sets the count alone, without adding foul codes, so this test looks at the figures and not
    // at the foul boxes.
    player.SetTopicCount(TopicTypeCode::Foul, c.fouls);
    Draw();
    const int row = SlotRow(11);
    const BlockCell first = LeftCell(0, 1, row);
    int redTexts = 0;
    // The strip runs from the row number in column 1 to the fouls in column 20. Expecting 15 red
    // texts (a name and 14 figures) therefore also shows that the row number is not redrawn.
    for (const SurfaceOp& op : page.TextsIn(first.left, first.top, LeftCell(0, 20, row).right, first.bottom))
        redTexts += op.color == Red;
    const auto number = RightTexts(page, 0, 1, row);
    int redNumbers = 0;
    for (const SurfaceOp& op : number) {
        EXPECT_EQ(op.text, QStringLiteral("14"));
        redNumbers += op.color == Red;
    }
    EXPECT_EQ(redTexts, c.red ? 1 + 14 : 0);
    EXPECT_EQ(redNumbers, c.red ? 1 : 0);
    EXPECT_EQ(number.size(), c.red ? 2u : 1u);
    // One character is enough because the cases stay below ten fouls; in a red row the figure is
    // there twice.
    EXPECT_EQ(LeftText(page, 0, 20, row).left(1), QString::number(c.fouls));
}

// The last two cases separate "five" from "the limit": four fouls at a limit of four stay black,
// five at a limit of six turn red. The names become part of the test names, so they must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Fouls, FoulOutRow,
    ::testing::Values(FoulOutCase{"FourStayBlack", 4, 5, false}, FoulOutCase{"FiveTurnRed", 5, 5, true},
                      FoulOutCase{"SixStayBlack", 6, 5, false}, FoulOutCase{"FourAtALimitOfFour", 4, 4, false},
                      FoulOutCase{"FiveAtALimitOfSix", 5, 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes in the period's colour; periods 1 to 3 framed top and bottom and
// closed on the right after the period's last foul; the fourth period not.
TEST_F(ScoreSheetTest, FoulBoxesTakeThePeriodsColourAndFrame)
{
    Draw();
    const int row = SlotRow(8); // team A's #11: P (2nd), P (3rd), P2 (4th)
    // Foul boxes start at column 3, so entry i belongs to column 3 + i. Odd periods are red and
    // even ones black.
    const quint32 expected[3] = {Black, Red, Black};
    for (int i = 0; i < 3; ++i) {
        const auto codes = RightTexts(page, 0, 3 + i, row);
        ASSERT_FALSE(codes.empty()) << i;
        EXPECT_EQ(codes[0].color, expected[i]) << i;
        EXPECT_EQ(codes[0].text, QStringLiteral("P"));
    }
    EXPECT_EQ(RightTexts(page, 0, 5, row).size(), 2u); // "P" and a small "2"
    // Finds thick horizontal lines. The strip is 0.01 taller at both ends so that rounding does
    // not lose lines lying right on the cell's edges.
    auto thickAcross = [&](int column) {
        const BlockCell cell = RightCell(0, column, row);
        std::vector<SurfaceOp> found;
        for (const SurfaceOp& line : page.LinesIn(cell.left, cell.top - 0.01f, cell.right, cell.bottom + 0.01f))
            if (line.drawWidth == 2 && line.y1 == line.y2)
                found.push_back(line);
        return found;
    };
    // Counts thick lines on the cell's right edge, using a strip without width.
    auto closedOnTheRight = [&](int column) {
        const BlockCell cell = RightCell(0, column, row);
        int found = 0;
        for (const SurfaceOp& line : page.LinesIn(cell.right, cell.top, cell.right, cell.bottom))
            found += line.drawWidth == 2 ? 1 : 0;
        return found;
    };
    // Two lines: the top and the bottom of the period's frame.
    ASSERT_EQ(thickAcross(3).size(), 2u);
    EXPECT_EQ(thickAcross(3)[0].color, Black);
    ASSERT_EQ(thickAcross(4).size(), 2u);
    EXPECT_EQ(thickAcross(4)[0].color, Red);
    // Each of these periods has a single foul here, so its box is also the period's last and is
    // closed on the right.
    EXPECT_EQ(closedOnTheRight(3), 1);
    EXPECT_EQ(closedOnTheRight(4), 1);
    // The fourth period's foul gets no frame; the line through the rest runs
    // through the middle.
    for (const SurfaceOp& line : thickAcross(5))
        EXPECT_NEAR(line.y1, (RightCell(0, 5, row).top + RightCell(0, 5, row).bottom) / 2, 1e-3);
    EXPECT_EQ(closedOnTheRight(5), 0);
}

// The codes are given in the order of the fouls; fill is the text expected in every box after
// them.
struct FoulFillCase {
    const char* name;
    std::vector<const char*> codes;
    QString fill; // empty: one line through the rest
};

class FoulFill : public ScoreSheetTest, public ::testing::WithParamInterface<FoulFillCase>
{
};

// After the last code: "F" after a fighting foul, "D" for a disqualified
// player, otherwise one thick line through the remaining boxes.
TEST_P(FoulFill, RemainingBoxes)
{
    Player& player = game().Team(0).Player(11); // #14, no fouls in the demonstration game
    AddFouls(player, 4, GetParam().codes);
    Draw();
    const int row = SlotRow(11);
    // The codes take columns 3 onwards, so 3 + used is the first free box: two codes fill 3 and 4
    // and leave 5 to 7, no codes leave all five.
    const int used = int(GetParam().codes.size());
    if (GetParam().fill.isEmpty()) {
        const BlockCell first = RightCell(0, 3 + used, row);
        const float middle = (first.top + first.bottom) / 2;
        // A band of 0.01 around the middle keeps the borders of the row out. It reaches just past
        // 11.5, the right edge of the last foul box.
        const auto lines = page.LinesIn(first.left - 0.01f, middle - 0.01f, 11.51f, middle + 0.01f);
        ASSERT_EQ(lines.size(), 1u);
        // The smaller and larger x are compared, so the direction in which the line was drawn does
        // not matter.
        EXPECT_NEAR(std::min(lines[0].x1, lines[0].x2), first.left, 1e-3);
        EXPECT_NEAR(std::max(lines[0].x1, lines[0].x2), 11.5f, 1e-3);
        EXPECT_EQ(lines[0].drawWidth, 2);
        return;
    }
    // With "P", "F" the letter F is expected in columns 5 to 7; with three codes the D is expected
    // in columns 6 and 7.
    for (int column = 3 + used; column <= 7; ++column) {
        const auto texts = RightTexts(page, 0, column, row);
        ASSERT_EQ(texts.size(), 1u) << column;
        EXPECT_EQ(texts[0].text, GetParam().fill);
        EXPECT_EQ(texts[0].color, Black);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FoulFill,
    ::testing::Values(FoulFillCase{"NoFouls", {}, {}}, FoulFillCase{"TwoPersonal", {"P", "P1"}, {}},
                      FoulFillCase{"Fighting", {"P", "F"}, QStringLiteral("F")},
                      FoulFillCase{"TwoUnsportsmanlike", {"U2", "U1", "P"}, QStringLiteral("D")}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through all seven time-out boxes of both teams. A box holds either one minute or two
// thin-spaced lines, never both, and each branch checks that the other content is absent.
TEST_F(ScoreSheetTest, TimeOutsShowTheirMinuteInThePeriodsColourAndFreeSlotsADoubleLine)
{
    Draw();
    struct Slot {
        int team, slot;
        const char* minute; // null: free
        quint32 color;
    };
    const Slot timeOuts[] = {
        {0, 1, nullptr, Black}, {0, 2, "2", Black},     {0, 3, "3", Red},       {0, 4, nullptr, Black},
        {0, 5, nullptr, Black}, {0, 6, "2", Black},     {0, 7, nullptr, Black}, {1, 1, "1", Red},
        {1, 2, nullptr, Black}, {1, 3, "3", Red},       {1, 4, "5", Black},     {1, 5, nullptr, Black},
        {1, 6, nullptr, Black}, {1, 7, "3", Black},
    };
    for (const Slot& s : timeOuts) {
        // Adds team and slot to every failure message in this pass; without it the failing table
        // row could not be told.
        SCOPED_TRACE(testing::Message() << s.team << "/" << s.slot);
        const BlockCell cell = RightCell(s.team, s.slot, 2);
        const auto texts = page.TextsIn(cell.left, cell.top, cell.right, cell.bottom);
        const auto lines = page.LinesIn(cell.left, cell.top, cell.right, cell.bottom);
        if (!s.minute) {
            EXPECT_TRUE(texts.empty());
            ASSERT_EQ(lines.size(), 2u);
            // 0.025 either side of the middle of 0.95 of the row.
            EXPECT_NEAR(lines[0].y1, cell.top + 0.19f - 0.025f, 1e-3);
            EXPECT_NEAR(lines[1].y1, cell.top + 0.19f + 0.025f, 1e-3);
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QLatin1String(s.minute));
        EXPECT_EQ(texts[0].color, s.color);
        EXPECT_TRUE(lines.empty());
    }
}

// The circle tells a starter from a substitute; the colour of the mark tells the period.
TEST_F(ScoreSheetTest, EntryMarksCircleStartersAndColourSubstitutesByTheirFirstPeriod)
{
    Draw();
    struct Entry {
        int slot; // team A
        const char* mark;
        quint32 color;
        bool circled;
    };
    // Slot 11 is a registered player and slot 13 is empty; neither gets a mark.
    const Entry entries[] = {
        {1, "×", Black, true},  {3, "×", Black, true}, {2, "×", Red, false},  {5, "×", Red, false},
        {10, "×", Black, false}, {9, nullptr, 0, false}, {11, nullptr, 0, false}, {13, nullptr, 0, false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.slot);
        const BlockCell cell = RightCell(0, 2, SlotRow(e.slot));
        const auto texts = page.TextsIn(cell.left, cell.top, cell.right, cell.bottom);
        const auto circles = page.CirclesIn(cell.left, cell.top, cell.right, cell.bottom);
        if (!e.mark) {
            EXPECT_TRUE(texts.empty());
            EXPECT_TRUE(circles.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::fromUtf8(e.mark));
        EXPECT_EQ(texts[0].color, e.color);
        ASSERT_EQ(circles.size(), e.circled ? 1u : 0u);
        if (e.circled) {
            // The circle is red even though the starter's mark inside it is black.
            EXPECT_EQ(circles[0].color, Red);
        }
    }
}

TEST_F(ScoreSheetTest, TeamFoulBoxesCrossedUpToEachPeriodsCount)
{
    Draw();
    // Indexed by team, then by period - 1.
    const int expected[2][4] = {{4, 4, 4, 3}, {3, 4, 4, 3}};
    for (int t = 0; t < 2; ++t) {
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(testing::Message() << t << "/" << p);
            // The periods stand two by two: odd ones at 11.65, even ones at 12.05; 1 and 2 start
            // at row 6 (2.0 below the block's top), 3 and 4 at row 13 (4.8 below).
            const float left = 11.65f + (p % 2 == 1 ? 0 : 0.4f);
            const float top = TeamBlockTop(t) + 0.4f * float((p <= 2 ? 6 : 13) - 1);
            int diagonals = 0;
            for (const SurfaceOp& line : page.LinesIn(left, top, left + 0.4f, top + 1.6f)) {
                // Box borders are level or upright, so a line that changes in both x and y is half
                // of a cross.
                if (line.x1 != line.x2 && line.y1 != line.y2) {
                    ++diagonals;
                    EXPECT_EQ(line.color, p % 2 == 1 ? Red : Black);
                }
            }
            // Two diagonals make one cross: a count of 4 gives 8, a count of 3 gives 6.
            EXPECT_EQ(diagonals, 2 * expected[t][p - 1]);
            // The period's label stands two rows above its first box.
            EXPECT_EQ(page.TextIn(left, top - 0.8f, left + 0.4f, top - 0.4f), QString::number(p) + QLatin1Char('P'));
        }
    }
}

TEST_F(ScoreSheetTest, TeamFoulBoxesOnlyForLimitsFiveAndSeven)
{
    for (int limit : {5, 6, 7}) {
        game().Setting().SetTeamFoulMax(limit);
        Draw();
        const auto numbered = page.TextsIn(11.65f, TeamBlockTop(0) + 2.0f, 12.45f, TeamBlockTop(0) + 9.2f);
        // 24 texts for a limit of five, 36 for seven, none for six. Finding none after the 24 of
        // the first pass relies on page holding the latest drawing alone.
        EXPECT_EQ(int(numbered.size()), limit == 5 ? 4 * 4 + 2 * 4 : limit == 7 ? 7 * 4 + 2 * 4 : 0) << limit;
    }
}

// A coach's boxes end at three: a fourth code (after a fighting foul) is
// not drawn over the team-foul column.
TEST_F(ScoreSheetTest, ACoachsFoulsStayInsideTheirThreeBoxes)
{
    Player& coach = game().Team(0).Coach(); // C2 in period 2 already
    AddFouls(coach, 4, {"F", "C1", "B1"});
    // One foul from the demonstration game plus three added here: one more than the boxes can
    // take.
    ASSERT_EQ(coach.FoulCount(), 4);
    Draw();
    // A coach's three boxes are columns 5 to 7 and end at 11.5, so a fourth code would land in the
    // strip searched next.
    const BlockCell row = RightCell(0, 5, 22);
    EXPECT_TRUE(page.TextsIn(11.5f, row.top, 13.0f, row.bottom).empty());
    for (int column = 5; column <= 7; ++column)
        EXPECT_FALSE(RightTexts(page, 0, column, 22).empty()) << column;
    // Neither a frame nor a line through free boxes may run on past the last box.
    for (const SurfaceOp& line : page.LinesIn(11.49f, row.top, 12.6f, row.bottom))
        EXPECT_NE(line.drawWidth, 2);
}

TEST_F(ScoreSheetTest, CoachesRowsAndTheLegend)
{
    Draw();
    EXPECT_EQ(page.TextIn(0, LeftCell(0, 1, 22).top, 8.0f, LeftCell(0, 1, 22).bottom),
              QStringLiteral("H コーチ：東"));
    EXPECT_EQ(page.TextIn(0, LeftCell(1, 1, 23).top, 8.0f, LeftCell(1, 1, 23).bottom),
              QStringLiteral("Ａ コーチ：北"));
    // Lines 12 and 15 of the legend, below both blocks.
    const float line12 = 22.4f + 0.4f * 11;
    EXPECT_EQ(page.TextIn(0, line12, 12.4f, line12 + 0.4f), QStringLiteral("TO・・・ターンオーバー回数"));
    const float line15 = 22.4f + 0.4f * 14;
    EXPECT_EQ(page.TextIn(0, line15, 12.4f, line15 + 0.4f), QStringLiteral("(C)・・・選手氏名欄にある(C)はキャプテン"));
}

TEST_F(ScoreSheetTest, BlackAndWhiteMapsEveryTextAndCircleToBlackButKeepsTheBands)
{
    Draw(true);
    for (const SurfaceOp& op : page.surface.Ops()) {
        if (op.kind == SurfaceOp::Kind::FilledBox) {
            EXPECT_TRUE(op.color == 0xF8E4D8 || op.color == 0xFFFFFF);
        } else if (op.kind != SurfaceOp::Kind::Picture) {
            // Reached by every kind except filled boxes and pictures, so lines are held to black
            // too. The first operation in another colour ends the test, and its kind and position
            // are printed.
            ASSERT_EQ(op.color, Black) << int(op.kind) << " " << op.x1 << " " << op.y1;
        }
    }
}
