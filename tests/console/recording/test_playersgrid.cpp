// What the players grid shows and how it paints it: the table, its colours,
// its saved settings and its popup menus.
#include "console/recording/playersgridfixture.h"

#include <QAction>
#include <QSignalSpy>

namespace {

// Statistics run down the rows and players across the columns: column 0 holds captions, columns 1
// to 5 the players on court. Row 0 is the uniform number, row 7 the total and row 15 the
// substitution row.
TEST_F(PlayersGridTest, TableShowsTheFiveOnCourtTransposed)
{
    ASSERT_EQ(Flex().Rows(), 16);
    ASSERT_EQ(Flex().Cols(), 6);
    EXPECT_EQ(Flex().FixedRows(), 1);
    EXPECT_EQ(Flex().FixedCols(), 1);
    EXPECT_EQ(Flex().ColWidth(0), 1875);
    // Widths are held in whole pixels. At 15 twips a pixel, 400 twips is not a whole number of
    // them, so the expected value goes through the same rounding.
    EXPECT_EQ(Flex().ColWidth(3), TwipsFromPixels(PixelsFromTwips(400)));
    EXPECT_GE(Flex().RowHeight(4), 368);
    const QStringList captions{"選手背番号", "２Ｐショット投", "２Ｐショット成功", "３Ｐショット投",
                               "３Ｐショット成功", "フリースロー投", "フリースロー成功", "個人総得点",
                               "ＯＦＦリバウンド", "ＤＥＦリバウンド", "アシスト", "スティール",
                               "ターンオーバー", "ブロックショット", "ファウル", "選手交代"};
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(Text(row, 0), captions[row]);

    // Pairs each row with the Player method that supplies it, so one loop can compare all 14
    // statistic rows for all five players.
    const std::vector<std::pair<int, Counter>> counters{
        {1, &Player::TwoPointShotTCount}, {2, &Player::TwoPointShotCount}, {3, &Player::TreePointShotTCount},
        {4, &Player::TreePointShotCount}, {5, &Player::FreeThrowTCount},   {6, &Player::FreeThrowCount},
        {7, &Player::TotalScore},         {8, &Player::OffReboundCount},   {9, &Player::DefReboundCount},
        {10, &Player::AssistCount},       {11, &Player::SteelCount},       {12, &Player::TurnOverCount},
        {13, &Player::BlockShotCount},    {14, &Player::FoulCount}};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Text(0, c), Member(c).UniformNumberString());
        for (const auto& [row, counter] : counters)
            EXPECT_EQ(Text(row, c), QString::number((Member(c).*counter)())) << row << "," << c;
        // The substitution row has a caption but no text under the players.
        EXPECT_EQ(Text(15, c), QString());
        EXPECT_EQ(Flex().CellAlignmentAt(4, c), FlexAlign::CenterCenter);
    }
    // The demonstration game has scored; the table is not all zeros.
    EXPECT_NE(Text(7, 1) + Text(7, 2) + Text(7, 3), QStringLiteral("000"));
}

TEST_F(PlayersGridTest, TeamColourMarksNumberTotalAndSubstitutionRows)
{
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(Flex().CellForeColorAt(0, c), 0xFFu);
        EXPECT_EQ(Flex().CellForeColorAt(7, c), 0xFFu);
        EXPECT_EQ(Flex().CellForeColorAt(15, c), 0xFFu);
        EXPECT_EQ(Back(7, c), fixedBack);
    }
    // Attached before the change, to show that repainting three rows still reports one property
    // change.
    QSignalSpy changed(grid.get(), &PlayersGrid::PropertyChanged);
    grid->SetTeamColor(0xFF0000);
    EXPECT_EQ(Flex().CellForeColorAt(15, 3), 0xFF0000u);
    EXPECT_EQ(Flex().CellForeColorAt(1, 3), 0u);
    // Recolouring must leave the current cell where it was.
    EXPECT_EQ(Flex().Row(), 1);
    EXPECT_EQ(Flex().Col(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("TeamColor"));
}

TEST_F(PlayersGridTest, SavedSettingsRoundTripLeavingOutDefaults)
{
    // The fixture's grid starts with both settings away from their defaults, so both are written
    // below; the plain grid further down covers the defaults.
    EXPECT_EQ(grid->BackColorSel(), selBack);
    EXPECT_EQ(Flex().BackColorSel(), selBack);
    EXPECT_EQ(grid->TeamColor(), 0xFFu);
    PropertyBag written;
    grid->WriteProperties(written);
    EXPECT_EQ(written.Names(), (QStringList{"BackColorSel", "TeamColor"}));
    // Over an earlier save in another order, the order is still the reading one.
    PropertyBag earlier{{"TeamColor", 0xFF}, {"BackColorSel", 0xFF8080}};
    grid->WriteProperties(earlier);
    EXPECT_EQ(earlier, written);

    PlayersGrid plain(&host);
    EXPECT_EQ(plain.BackColorSel(), PlayersGrid::DefaultBackColorSel);
    EXPECT_EQ(plain.TeamColor(), 0u);
    EXPECT_TRUE(plain.EnabledResult());
    EXPECT_FALSE(plain.EnabledChange());
    PropertyBag none;
    plain.WriteProperties(none);
    EXPECT_EQ(none.Count(), 0);

    // The enabled flags start unpainted; the first set paints them.
    EXPECT_EQ(plain.Grid()->CellBackColorAt(3, 3), 0u);
    EXPECT_EQ(plain.Grid()->CellBackColorAt(15, 3), 0u);
    // The current cell of a new grid is (1, 1), so it carries the selection colour.
    EXPECT_EQ(plain.Grid()->CellBackColorAt(1, 1), PlayersGrid::DefaultBackColorSel);
    EXPECT_EQ(plain.Grid()->CellBackColorAt(7, 3), fixedBack);
}

// The set-up moves the current cell through the headers; none of them may
// end up in the normal background, and the current cell's headers are lit.
TEST_F(PlayersGridTest, HeadersKeepHeaderColoursThroughTheSetUpMoves)
{
    // Checks a grid with settings of its own and one with defaults. The second is created with new
    // and belongs to the host, which deletes it as its parent.
    for (const PlayersGrid* g : {grid.get(), new PlayersGrid(&host)}) {
        const FlexGrid& flex = *g->Grid();
        for (int row = 0; row < flex.Rows(); ++row)
            EXPECT_NE(flex.CellBackColorAt(row, 0), normalBack) << row;
        for (int col = 0; col < flex.Cols(); ++col)
            EXPECT_NE(flex.CellBackColorAt(0, col), normalBack) << col;
        // The lit headers are the caption cell of the current row and the number cell of the
        // current column.
        EXPECT_EQ(flex.CellBackColorAt(flex.Row(), 0), g->BackColorSel());
        EXPECT_EQ(flex.CellBackColorAt(0, flex.Col()), g->BackColorSel());
    }
    // Recolouring covers header cells too, so the check is repeated: the two lit headers stay lit
    // and the corner keeps the header colour.
    grid->SetTeamColor(0xFF0000);
    EXPECT_EQ(Back(1, 0), selBack);
    EXPECT_EQ(Back(0, 1), selBack);
    EXPECT_EQ(Back(0, 0), fixedBack);
}

TEST_F(PlayersGridTest, RedrawComesBackOnlyWhereItWasOn)
{
    // Each call has to put redraw back as it found it. A call that simply switched it on at the
    // end would turn it on here, in the middle of a caller's own batch of changes.
    Flex().SetRedraw(false);
    grid->ShowNumbers();
    grid->ShowResult();
    grid->SetEnabledResult(true);
    grid->SetEnabledChange(true);
    grid->SetTeamColor(0xFF);
    MoveTo(6, 2);
    EXPECT_FALSE(Flex().Redraw());
    Flex().SetRedraw(true);
    grid->SetEnabledResult(false);
    EXPECT_TRUE(Flex().Redraw());
}

TEST_F(PlayersGridTest, MenusHoldTheirItemsByIndex)
{
    const PopupMenu& foul = *grid->FoulMenu();
    EXPECT_EQ(foul.objectName(), QStringLiteral("mnuFoulTitle"));
    EXPECT_EQ(foul.Caption(), QStringLiteral("ファウル(&F)"));
    // One cancel item plus four groups of six, each a separator and five codes: 1 + 4 * 6 = 25.
    // The separators therefore fall at 1, 7, 13 and 19, and the last code at 24.
    ASSERT_EQ(foul.Count(), 25);
    EXPECT_EQ(foul.ItemCaption(0), QStringLiteral("キャンセル"));
    QStringList codes;
    for (int i = 1; i < foul.Count(); ++i)
        codes.append(foul.ItemCaption(i));
    EXPECT_EQ(codes.join(' '), QStringLiteral("- DC D3 D2 D1 D - UC U3 U2 U1 U - TC T3 T2 T1 T - PC P3 P2 P1 P"));
    for (const int i : {1, 7, 13, 19})
        EXPECT_TRUE(foul.IsSeparator(i)) << i;
    EXPECT_EQ(foul.Action(24)->objectName(), QStringLiteral("mnuFoul_24"));

    const PopupMenu& assist = *grid->AssistMenu();
    EXPECT_EQ(assist.Caption(), QStringLiteral("アシスト(&A)"));
    // No assist, a separator, then the five players, so the player in column c is item c + 1.
    ASSERT_EQ(assist.Count(), 7);
    EXPECT_EQ(assist.ItemCaption(0), QStringLiteral("アシストなし"));
    EXPECT_TRUE(assist.IsSeparator(1));
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(assist.ItemCaption(c + 1), QStringLiteral("背番号 ") + Member(c).UniformNumberString());

    const PopupMenu& change = *grid->ChangeMenu();
    EXPECT_EQ(change.Caption(), QStringLiteral("選手交代(&C)"));
    // Two leading items and 18 roster slots, so slot s is item s + 1. The click tests depend on
    // this offset when they pick an answer.
    ASSERT_EQ(change.Count(), 20);
    for (int s = 1; s <= 18; ++s) {
        Player& player = TeamA().Player(s);
        EXPECT_EQ(change.ItemCaption(s + 1), QStringLiteral("背番号 ") + player.UniformNumberString());
        EXPECT_EQ(change.ItemTag(s + 1), player.UniformNumberString());
        // Two separate rules: an unregistered slot is hidden, while a player already on court is
        // shown but disabled.
        EXPECT_EQ(change.ItemVisible(s + 1), player.IsRegisted()) << s;
        EXPECT_EQ(change.ItemEnabled(s + 1), !player.IsPlayIn()) << s;
    }
    // The demonstration roster leaves slots empty; those have no visible item.
    EXPECT_FALSE(change.ItemVisible(19));
}

struct ResultPaintCase
{
    const char* name;
    int shotClock;
    // The column of the disqualified player, 1 to 5.
    int outPosition; // 0: nobody out
    bool enabled;
};

class PlayersGridPaintTest : public PlayersGridTest, public ::testing::WithParamInterface<ResultPaintCase>
{
};

TEST_P(PlayersGridPaintTest, ResultRowsGreyExactlyWhereNoClickMayRecord)
{
    const ResultPaintCase& p = GetParam();
    game.Setting().SetShotClockSecond(p.shotClock);
    if (p.outPosition)
        Disqualify(p.outPosition);
    // Starting from disabled greys every result cell first, so an enabled case must also clear the
    // grey where recording is allowed.
    grid->SetEnabledResult(false);
    grid->SetEnabledResult(p.enabled);
    for (int c = 1; c <= 5; ++c) {
        for (int row = 1; row <= 14; ++row) {
            // Row 7 is the total and never takes a click; rows 3 and 4 are the three-point rows,
            // closed with a 30-second clock. In Enabled30PlayerOut, column 1 is grey throughout
            // and columns 2 to 5 only in rows 3, 4 and 7.
            const bool grey = !p.enabled || row == 7 || c == p.outPosition ||
                              (p.shotClock == 30 && (row == 3 || row == 4));
            EXPECT_EQ(Grey(row, c), grey) << "row " << row << " col " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, PlayersGridPaintTest,
                         ::testing::Values(ResultPaintCase{"Disabled", 24, 0, false},
                                           ResultPaintCase{"DisabledWithPlayerOut", 30, 2, false},
                                           ResultPaintCase{"Enabled24", 24, 0, true},
                                           ResultPaintCase{"Enabled30", 30, 0, true},
                                           ResultPaintCase{"EnabledPlayerOut", 24, 4, true},
                                           ResultPaintCase{"Enabled30PlayerOut", 30, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayersGridTest, SubstitutionRowLightsADisqualifiedPlayerWhileClosed)
{
    Disqualify(2);
    grid->SetEnabledChange(false);
    // While substitutions are closed, only the disqualified player's cell stands out; opening them
    // below clears the grey from all five.
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(Grey(15, c), c != 2) << c;
    EXPECT_EQ(Back(15, 2), normalBack);
    grid->SetEnabledChange(true);
    for (int c = 1; c <= 5; ++c)
        EXPECT_FALSE(Grey(15, c)) << c;
}

TEST_F(PlayersGridTest, PaintingKeepsTheCurrentCell)
{
    MoveTo(9, 4);
    grid->SetEnabledResult(false);
    grid->SetEnabledChange(true);
    // Painting may use the current cell, the fill style and redraw as working state, so all of
    // them must be back as they were afterwards.
    EXPECT_EQ(Flex().Row(), 9);
    EXPECT_EQ(Flex().Col(), 4);
    EXPECT_EQ(Flex().FillStyle(), FlexFill::Single);
    EXPECT_TRUE(Flex().Redraw());
}

TEST_F(PlayersGridTest, ShowResultForOneColumnRewritesOnlyThatColumn)
{
    // The marker text cannot come from the model, so any cell still holding it was not rewritten.
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 15; ++row)
            Flex().SetTextMatrix(row, c, QStringLiteral("x"));
    grid->ShowResult(3);
    EXPECT_EQ(Text(2, 3), QString::number(Member(3).TwoPointShotCount()));
    EXPECT_EQ(Text(15, 3), QString());
    for (const int c : {1, 2, 4, 5})
        EXPECT_EQ(Text(2, c), QStringLiteral("x")) << c;
    grid->ShowResult();
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Text(14, c), QString::number(Member(c).FoulCount()));
        EXPECT_EQ(Text(15, c), QString());
    }
}

TEST_F(PlayersGridTest, FightingFoulRepaintsForThePlayerNowOut)
{
    Disqualify(1);
    // Disqualifying changes only the model; the cells keep their old colours until something
    // repaints them.
    EXPECT_FALSE(Grey(3, 1));
    // With false nothing is repainted, although the player is already out. Only true greys his
    // column and lights his substitution cell.
    grid->setFFoulResultColor(false);
    EXPECT_FALSE(Grey(3, 1));
    grid->setFFoulResultColor(true);
    EXPECT_TRUE(Grey(3, 1));
    EXPECT_EQ(Back(15, 1), normalBack);
}

} // namespace
