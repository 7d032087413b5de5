/*
 * Tests the registration panel on its own, with a fixture that records message boxes, errors,
 * sounds and the panel's notifications. Typing or clicking in the panel writes to the game, while
 * ShowContents carries the game back into the controls and rebuilds the starters' click order. A
 * test that changes the model directly therefore calls ShowContents before it touches the grid.
 * Several tests rely on the demonstration game: team A's captain in row 6, starters in rows 1, 3,
 * 4, 6 and 8, and recorded entries for some of the players.
 */
#include "console/support/panelfixture.h"

#include "console/shared/propertybag.h"
#include "gridkit/flexgridhelper.h"
#include "model/gamesetting.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The sign a roster cell shows for the captain (column 4) and for a starter (column 5); an
// unmarked cell is empty.
const QString Mark = QStringLiteral("○");

// ---------------------------------------------------------------- roster cells

struct CellCase
{
    // Used only when a case is printed, never in a test name, so it may hold spaces and commas.
    const char* label;
    int col;
    QString typed;
    int number;       // expected UniformNumber (col 1)
    QString text;     // expected Position or Name (cols 2, 3)
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.label; }

// PanelFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RosterCell : public PanelFixture, public ::testing::WithParamInterface<CellCase>
{
};

// Row 14 is free of recorded entries and starts with number 20; the numbers
// typed are worn by nobody else.
TEST_P(RosterCell, ReachesThePlayerAndMovesDownTheColumn)
{
    const CellCase& c = GetParam();
    Player& player = game().Team(1).Player(14);
    // The starting values differ from nearly every expected result, so a cell that stores nothing
    // is noticed. They go straight into the model, hence the ShowContents before typing.
    player.SetUniformNumber(20);
    player.SetName(QStringLiteral("控え"));
    panel->ShowContents();

    TypeIntoCell(1, 14, c.col, c.typed);

    if (c.col == 1) {
        EXPECT_EQ(player.UniformNumber(), c.number);
    } else if (c.col == 2) {
        EXPECT_EQ(player.Position(), c.text);
    } else {
        EXPECT_EQ(player.Name(), c.text);
    }
    // The emptied cell is cleared with Delete and gets no Enter, so only typed text is expected to
    // move down to row 15.
    if (!c.typed.isEmpty()) {
        EXPECT_EQ(Grid(1)->Row(), 15) << "Enter moves down the column";
    }
    EXPECT_EQ(Grid(1)->Col(), c.col);
    EXPECT_TRUE(boxes.shown.empty());
}

// Fractions round half to even: 22.5 gives 22 and 23.5 gives 24. The sign counts before rounding,
// since -0.4 would round to 0, a valid number, but stores -1, which means no number. Position and
// name cases leave the number at 0 because it is not compared for them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterCell,
    ::testing::Values(CellCase{"whole number", 1, QStringLiteral("22"), 22, {}},
                      CellCase{"half to even, down", 1, QStringLiteral("22.5"), 22, {}},
                      CellCase{"half to even, up", 1, QStringLiteral("23.5"), 24, {}},
                      CellCase{"zero", 1, QStringLiteral("0"), 0, {}},
                      CellCase{"full-width digits", 1, QStringLiteral("２２"), 22, {}},
                      CellCase{"emptied by Delete", 1, QString(), -1, {}},
                      CellCase{"a letter", 1, QStringLiteral("a"), -1, {}},
                      CellCase{"negative stores nobody", 1, QStringLiteral("-3"), -1, {}},
                      CellCase{"negative fraction", 1, QStringLiteral("-0.4"), -1, {}},
                      CellCase{"position from the list", 2, QStringLiteral("PG"), 0, QStringLiteral("PG")},
                      CellCase{"position typed freely", 2, QStringLiteral("P"), 0, QStringLiteral("P")},
                      CellCase{"name", 3, QStringLiteral("山田太郎"), 0, QStringLiteral("山田太郎")},
                      CellCase{"name of spaces", 3, QStringLiteral("  "), 0, QStringLiteral("  ")}));

TEST_F(PanelFixture, ANumberTooLargeFailsAndKeepsTheOldNumber)
{
    Player& player = game().Team(0).Player(14);
    player.SetUniformNumber(20);
    panel->ShowContents();
    // Eleven digits exceed a 32-bit integer. Unlike a letter or a negative number, which store -1,
    // this ends as an error and leaves the player unchanged.
    TypeIntoCell(0, 14, 1, QStringLiteral("99999999999"));
    EXPECT_EQ(player.UniformNumber(), 20);
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QStringLiteral("オーバーフロー")));
    errors.texts.clear();
}

// Row 1 of team A wears 4 and has recorded entries in the demonstration game.
TEST_F(PanelFixture, ClearingTheNumberOfAPlayerWithEntriesIsRefusedAndTheOldNumberShown)
{
    Player& player = game().Team(0).Player(1);
    // Both facts come from the demonstration game, and the refusals below mean nothing without
    // them.
    ASSERT_EQ(player.UniformNumber(), 4);
    ASSERT_GT(player.TotalScore(), 0);
    // Empty, a letter and a negative all amount to no number, so each must be refused for a player
    // whose entries depend on it.
    for (const QString& typed : {QString(), QStringLiteral("x"), QStringLiteral("-4")}) {
        // Emptied on every round, so that the count of one below belongs to this input alone.
        boxes.shown.clear();
        TypeIntoCell(0, 1, 1, typed);
        EXPECT_EQ(player.UniformNumber(), 4);
        EXPECT_EQ(Cell(0, 1, 1), QStringLiteral("4"));
        ASSERT_EQ(boxes.shown.size(), 1u) << typed.toStdString();
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("背番号"))) << boxes.shown[0].text.toStdString();
    }
    panel->CommitEditing(); // the editor reopened on row 2 holds nothing new
    // Taken before the renumbering: a free number such as 44 is accepted even for a player with
    // entries, and his score must not change.
    const int points = player.TotalScore();
    TypeIntoCell(0, 1, 1, QStringLiteral("44"));
    EXPECT_EQ(player.UniformNumber(), 44);
    EXPECT_EQ(player.TotalScore(), points) << "the entries follow the player";
}

// Team A's rows 1 to 10 wear 4 to 13 and have recorded entries; rows 11 and
// 12 wear 14 and 15 and have none. The journal credits a number to the first
// row wearing it, so a shared number would move entries on the next opening.
struct ShareCase
{
    const char* label;
    int row;
    QString typed;
    QString refusal; // empty: stored
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.label; }

class SharedNumber : public PanelFixture, public ::testing::WithParamInterface<ShareCase>
{
};

TEST_P(SharedNumber, IsRefusedAtOnceWhenEitherPlayerHasEntries)
{
    const ShareCase& c = GetParam();
    Player& player = game().Team(0).Player(c.row);
    // Read before typing, because a refusal has to leave both the player and the cell at exactly
    // this number.
    const int before = player.UniformNumber();
    TypeIntoCell(0, c.row, 1, c.typed);
    // An empty refusal marks the case that goes through, where the number is stored without a
    // message box.
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(player.UniformNumber(), c.typed.toInt());
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    EXPECT_EQ(player.UniformNumber(), before);
    EXPECT_EQ(Cell(0, c.row, 1), QString::number(before)) << "the old number is shown again";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].text, c.refusal);
    EXPECT_TRUE(errors.texts.isEmpty()) << "not the unexpected-error box";
}

// Row r wears r + 3, so 4 belongs to row 1 and 14 to row 11. Entries on either side are enough to
// refuse: row 1 may not take 14 although row 11 has none. Two players without entries may share a
// number for the moment; the check on leaving the page catches that.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedNumber,
    ::testing::Values(
        ShareCase{"both have entries", 2, QStringLiteral("4"),
                  QStringLiteral("背番号 4 は 1 番目の選手（Ａ山一郎）が付けており、記録のある選手とは背番号を重ねられないため、"
                                 "番号を 4 にできません。")},
        ShareCase{"only the wearer has entries", 12, QStringLiteral("4"),
                  QStringLiteral("背番号 4 は 1 番目の選手（Ａ山一郎）が付けており、記録のある選手とは背番号を重ねられないため、"
                                 "番号を 4 にできません。")},
        ShareCase{"only the renumbered player has entries", 1, QStringLiteral("14"),
                  QStringLiteral("背番号 14 は 11 番目の選手（%1）が付けており、記録のある選手とは背番号を重ねられないため、"
                                 "番号を 14 にできません。")
                      .arg(SamplePlayerName(0, 11))},
        ShareCase{"neither has entries", 12, QStringLiteral("14"), {}}));

TEST_F(PanelFixture, AnUnnamedWearerIsNamedByHisRow)
{
    // With no name to show, the message drops the bracketed part and identifies the wearer by his
    // row alone.
    game().Team(0).Player(1).SetName(QString());
    TypeIntoCell(0, 12, 1, QStringLiteral("4"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("背番号 4 は 1 番目の選手が付けており、")))
        << boxes.shown[0].text.toStdString();
}

TEST_F(PanelFixture, RosterGridsHaveTheirLayoutAndNeverSort)
{
    for (int t = 0; t < 2; ++t) {
        FlexGrid* grid = Grid(t);
        EXPECT_EQ(grid->objectName(), QStringLiteral("grdPlayers%1").arg(t));
        // One header row plus 18 players; the six columns include the row numbers in column 0.
        EXPECT_EQ(grid->Rows(), 19);
        EXPECT_EQ(grid->Cols(), 6);
        const QStringList headers = {QString(), "No", "Pos", QStringLiteral("選手名"), "Cp", "St"};
        const int widths[] = {300, 300, 450, 1200, 300, 300};
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(Cell(t, 0, col), headers[col]);
            EXPECT_EQ(grid->ColWidth(col), widths[col]);
        }
        EXPECT_EQ(grid->ColAlignment(2), FlexAlign::LeftCenter);
        EXPECT_EQ(grid->ColAlignment(4), FlexAlign::CenterCenter);
        EXPECT_EQ(grid->ColAlignment(5), FlexAlign::CenterCenter);
        EXPECT_EQ(Cell(t, 18, 0), QStringLiteral("18"));
        // Row numbers identify players throughout the panel, so the roster must stay in its order.
        EXPECT_FALSE(panel->GetPlayersHelper(t)->AllowSorting());
        // This is the setting behind Enter moving down the column instead of to the next cell on
        // the right.
        EXPECT_FALSE(panel->GetPlayersHelper(t)->NextDirectionToRight());
        auto* numbers = qobject_cast<QComboBox*>(panel->GetControlByName(QStringLiteral("cboEditor"), t));
        ASSERT_NE(numbers, nullptr);
        // The list runs from 1 to 99, so index 98 is the last item.
        EXPECT_EQ(numbers->count(), 99);
        EXPECT_EQ(numbers->itemText(98), QStringLiteral("99"));
        EXPECT_TRUE(numbers->isEditable());
        // An editable QComboBox completes inline by default, which could turn a typed 4 into a
        // longer number from the list.
        EXPECT_EQ(numbers->completer(), nullptr);
        EXPECT_EQ(panel->GetControlByName(QStringLiteral("txtTeamName"), t)->objectName(), QStringLiteral("txtTeamName_%1").arg(t));
        EXPECT_EQ(panel->GetControlByName(QStringLiteral("grdPlayers"), t), grid);
        // An unknown name gives null rather than an error, so callers have to test the result.
        EXPECT_EQ(panel->GetControlByName(QStringLiteral("nothing"), t), nullptr);
        auto* positions = qobject_cast<QComboBox*>(panel->GetControlByName(QStringLiteral("PoEditor"), t));
        ASSERT_NE(positions, nullptr);
        EXPECT_EQ(positions->count(), 7);
        // A position typed freely is stored for the player but must not join the list of seven.
        EXPECT_EQ(positions->insertPolicy(), QComboBox::NoInsert);
        // Every row in view: the last row lies inside the grid.
        EXPECT_LE(grid->CellRect(18, 5).bottom(), grid->viewport()->height());
    }
    // The demonstration game: number 4 in row 1, a player without number shows no position.
    EXPECT_EQ(Cell(0, 1, 1), QStringLiteral("4"));
    EXPECT_EQ(Cell(0, 6, 4), Mark);
    EXPECT_EQ(Cell(0, 13, 1), QString());
    EXPECT_EQ(Cell(0, 13, 2), QString());
}

// ---------------------------------------------------------------- marks

TEST_F(PanelFixture, ACaptainMarkMovesTheCaptaincyAndTheCaptainsOwnCellLeavesNone)
{
    // A click on another player's cell moves the mark, here from row 6 to row 3. A second click on
    // the captain's own cell leaves the team with index 0, meaning no captain.
    ASSERT_EQ(game().Team(0).CaptainIndex(), 6);
    ClickCell(0, 3, 4);
    EXPECT_EQ(game().Team(0).CaptainIndex(), 3);
    EXPECT_EQ(Cell(0, 3, 4), Mark);
    EXPECT_EQ(Cell(0, 6, 4), QString());

    ClickCell(0, 3, 4);
    EXPECT_EQ(game().Team(0).CaptainIndex(), 0);
    for (int row = 1; row <= 18; ++row)
        EXPECT_EQ(Cell(0, row, 4), QString()) << row;
    EXPECT_EQ(game().Team(1).CaptainIndex(), 6) << "the other team is untouched";
}

// A press on a header selects the column (or row) from row 1: it moves no
// captaincy and marks no starter there.
TEST_F(PanelFixture, AHeaderClickChangesNoMark)
{
    Team& team = game().Team(0);
    ASSERT_EQ(team.CaptainIndex(), 6);
    ASSERT_TRUE(team.Player(1).IsStartingMember());
    // Row 1 is a starter but not the captain, so a header click wrongly taken as a click on row 1
    // would show in either column: the captaincy would move there or the starter mark would
    // vanish.
    for (int col : {4, 5}) {
        ClickCell(0, 0, col);
        ClickCell(0, 1, 0);
    }
    EXPECT_EQ(team.CaptainIndex(), 6);
    EXPECT_EQ(Cell(0, 1, 4), QString());
    EXPECT_EQ(Cell(0, 6, 4), Mark);
    EXPECT_TRUE(team.Player(1).IsStartingMember());
    EXPECT_EQ(Cell(0, 1, 5), Mark);
    EXPECT_EQ(StarterRows(0), (std::vector<int>{1, 3, 4, 6, 8}));
}

TEST_F(PanelFixture, TheSixthStarterMarkUnmarksTheEarliest)
{
    ASSERT_EQ(StarterRows(0), (std::vector<int>{1, 3, 4, 6, 8}));
    // The click order begins as 1, 3, 4, 6, 8. Marking row 2 as the sixth drops row 1, the oldest,
    // and appends 2, giving 3, 4, 6, 8, 2.
    ClickCell(0, 2, 5);
    EXPECT_EQ(StarterRows(0), (std::vector<int>{2, 3, 4, 6, 8}));
    EXPECT_EQ(panel->nPiSMClickOrder(0).Keys(), (QStringList{"Key:3", "Key:4", "Key:6", "Key:8", "Key:2"}));

    // Unmarking one of five and marking another keeps five.
    ClickCell(0, 4, 5);
    // Unmarking 4 leaves 3, 6, 8, 2, and marking 9 makes five again with nobody dropped. Marking
    // 10 afterwards is one too many, so 3, now the oldest, goes.
    ClickCell(0, 9, 5);
    EXPECT_EQ(StarterRows(0), (std::vector<int>{2, 3, 6, 8, 9}));
    ClickCell(0, 10, 5);
    EXPECT_EQ(StarterRows(0), (std::vector<int>{2, 6, 8, 9, 10}));
}

struct OpenedStarters
{
    const char* label;
    // Rows marked as starters in the saved game; there may be more than five, since the model is
    // set directly.
    std::vector<int> starters;
    std::vector<int> afterMarking7;
};

void PrintTo(const OpenedStarters& c, std::ostream* os) { *os << c.label; }

class StartersOfAnOpenedGame : public PanelFixture, public ::testing::WithParamInterface<OpenedStarters>
{
};

TEST_P(StartersOfAnOpenedGame, KeepTheirRosterOrderAsTheClickOrder)
{
    QTemporaryDir folder;
    Team& team = game().Team(1);
    // This bypasses the panel and so its limit of five, which is how the case with six starters
    // comes about.
    for (int row = 1; row <= 18; ++row)
        team.Player(row).SetIsStartingMember(std::count(GetParam().starters.begin(), GetParam().starters.end(), row) > 0);
    const QString path = folder.filePath(QStringLiteral("game.txt"));
    // The game goes through a real file, and ShowContents then derives the click order from the
    // starter marks in roster order.
    game().WriteFile(path);
    game().ReadFile(path);
    panel->ShowContents();

    ClickCell(1, 7, 5);
    EXPECT_EQ(StarterRows(1), GetParam().afterMarking7);
}

// With rows 2 to 6, marking 7 drops row 2. With six starters there would be seven, so rows 1 and 2
// both go to get back to five. With three there is room, and nobody is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, StartersOfAnOpenedGame,
                         ::testing::Values(OpenedStarters{"rows 2 to 6", {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}},
                                           OpenedStarters{"six starters", {1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}},
                                           OpenedStarters{"three starters", {2, 3, 4}, {2, 3, 4, 7}}));

TEST_F(PanelFixture, NewEmptiesTheClickOrdersUntilTheNextRefresh)
{
    // Only the click orders are emptied here. The players keep their starter marks, which is why
    // the next ShowContents can rebuild the order.
    panel->nPiSMClickOrder_ClearAll();
    EXPECT_EQ(panel->nPiSMClickOrder(0).Count(), 0);
    EXPECT_EQ(panel->nPiSMClickOrder(1).Count(), 0);
    panel->ShowContents();
    EXPECT_EQ(panel->nPiSMClickOrder(0).Keys(), (QStringList{"Key:1", "Key:3", "Key:4", "Key:6", "Key:8"}));
}

// ---------------------------------------------------------------- clear results

TEST_F(PanelFixture, ClearingResultsAnsweredNoOnlyPlaysTheSound)
{
    boxes.answers = {MessageResult::No};
    // A value other than zero, so that a clear carried out despite the No would be seen.
    game().SetTeamATurnOverPoint(7);
    Find<QPushButton>(QStringLiteral("cmdClearResult"))->click();
    // The sound is played whatever the answer; the test below expects the same one after Yes.
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("入力済みの試合結果をクリアします。\r\nよろしいですか？\r\n\r\n"
                                                  "※大会情報やチーム情報はクリアされません。\r\n"));
    EXPECT_EQ(clearResults, 0);
    EXPECT_EQ(game().TeamATurnOverPoint(), 7);
}

TEST_F(PanelFixture, ClearingResultsNumbersNamedPlayersFromFourAndGivesPositions)
{
    game().ClearResult(); // no recorded entries hold on to a number
    Team& team = game().Team(0);
    // All 18 rows are emptied, so the numbers and positions below come only from the few rows set
    // up here and from the clearing.
    for (int row = 1; row <= 18; ++row)
        team.Player(row).Clear();
    team.Player(1).SetName(QStringLiteral("一"));
    team.Player(2).SetName(QStringLiteral("二"));
    team.Player(2).SetUniformNumber(4);
    team.Player(2).SetPosition(QStringLiteral("C-F"));
    team.Player(3).SetName(QStringLiteral("三"));
    team.Player(5).SetName(QStringLiteral("五"));
    team.Player(7).SetName(QStringLiteral("七"));
    team.Player(8).SetUniformNumber(30); // a number without a name
    game().SetTeamATurnOverPoint(7);
    game().SetTeamBTurnOverPoint(3);
    boxes.answers = {MessageResult::Yes};

    panel->cmdClearResult_Click();

    EXPECT_EQ(clearResults, 1);
    // Only named players without a number are given one, counting from 4: rows 1, 3, 5 and 7 get
    // 4, 5, 6 and 7. Row 2 keeps its own 4 without advancing the count, so 4 appears twice.
    // Unnamed rows are passed over, and row 8 keeps its 30.
    const int numbers[] = {4, 4, 5, -1, 6, -1, 7, 30};
    // Positions go by roster row, not by the count of named players: row 5 gets C although it is
    // only the third to be filled in. Row 2 keeps C-F, the unnamed row 4 gets nothing, and neither
    // does row 7, beyond the first five.
    const char* positions[] = {"PG", "C-F", "SF", "", "C", "", "", ""};
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(team.Player(row).UniformNumber(), numbers[row - 1]) << row;
        EXPECT_EQ(team.Player(row).Position(), QLatin1String(positions[row - 1])) << row;
    }
    EXPECT_EQ(game().TeamATurnOverPoint(), 0);
    EXPECT_EQ(game().TeamBTurnOverPoint(), 0);
    EXPECT_EQ(sounds.names, QStringList{QStringLiteral("swit006")});
}

// ---------------------------------------------------------------- rules

TEST_F(PanelFixture, HidingTheShotClockKeepsItsSecondsAndTwentyFourShowsItAgain)
{
    ClickOption(QStringLiteral("optShotClockSecond_1"));
    EXPECT_EQ(game().Setting().ShotClockSecond(), 30);
    ClickOption(QStringLiteral("optShotClockSecond_2"));
    EXPECT_EQ(game().Setting().ShotClockSecond(), 30);
    // One entry for each option clicked: shown for 30 seconds, then hidden.
    EXPECT_EQ(shotClockShown, (std::vector<bool>{true, false}));

    panel->ShowContents();
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optShotClockSecond_2"))->isChecked()) << "hidden stays hidden";
    // Still two entries: a refresh selects the option again without sending another notification.
    EXPECT_EQ(shotClockShown.size(), 2u);

    ClickOption(QStringLiteral("optShotClockSecond_0"));
    EXPECT_EQ(game().Setting().ShotClockSecond(), 24);
    EXPECT_EQ(shotClockShown.back(), true);
}

TEST_F(PanelFixture, OptionsWriteTheRulesAndARefreshSelectsTheGamesOwn)
{
    ClickOption(QStringLiteral("optQuarterMinutes_3"));
    EXPECT_EQ(game().Setting().QuarterMinutes(), 8);
    ClickOption(QStringLiteral("optQuarterMinutes_5"));
    EXPECT_EQ(game().Setting().QuarterMinutes(), 10);

    // From here the direction is reversed: the game is changed first, and the refresh must select
    // the matching options without writing anything back.
    game().Setting().SetQuarterMinutes(6);
    game().Setting().SetShotClockSecond(30);
    game().Setting().SetTeamFoulMax(7); // no option for it
    panel->ShowContents();
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optQuarterMinutes_1"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optShotClockSecond_1"))->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optTeamFoulMax_0"))->isChecked()) << "left as it was";
    EXPECT_EQ(game().Setting().TeamFoulMax(), 7);

    // With no option for 12 minutes, the 6-minute option stays selected while the game keeps 12,
    // so the selected option does not always tell the game's value.
    game().Setting().SetQuarterMinutes(12); // none either
    panel->ShowContents();
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("optQuarterMinutes_1"))->isChecked());
    EXPECT_EQ(game().Setting().QuarterMinutes(), 12);
    // Indexes just outside the options, 6 above and -1 below, must be ignored and leave the 12
    // minutes in place.
    panel->optQuarterMinutes_Click(6);
    panel->optQuarterMinutes_Click(-1);
    EXPECT_EQ(game().Setting().QuarterMinutes(), 12);
}

TEST_F(PanelFixture, CaptionsAndTooltipsAreTheTeamsOwn)
{
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblTeamCap_0"))->text(), QStringLiteral("Ａチーム"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblTeamCap_1"))->text(), QStringLiteral("Ｂチーム"));
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTeamName_0"))->toolTip(), QStringLiteral("チーム名を全角8文字以内で入力してください。"));
    // Each string is compared exactly: the two teams' tips differ in wording, and the two overtime
    // tips below differ in the width of the digit 3.
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("txtTeamName_1"))->toolTip(), QStringLiteral("チーム名を全角8文字以内入力してください。"));
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("optQuarterMinutes_1"))->toolTip(), QStringLiteral("延長戦、再延長戦は3分間"));
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("optQuarterMinutes_2"))->toolTip(), QStringLiteral("延長戦、再延長戦は３分間"));
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("optQuarterMinutes_3"))->text(), QStringLiteral("8分間"));
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("cmdClearResult"))->text(), QStringLiteral("試合結果のクリア(&C)"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblTournamentNo"))->text(), QStringLiteral("&No :"));
    EXPECT_EQ(Find<QDateEdit>(QStringLiteral("dtpTournamentDate"))->displayFormat(), QStringLiteral("yyyy/MM/dd"));
}

TEST_F(PanelFixture, BackColorIsASavedSetting)
{
    EXPECT_EQ(panel->BackColor(), PanelRegist::DefaultBackColor);
    PropertyBag bag;
    panel->WriteProperties(bag);
    // A colour still at its default is not written, so an empty bag stands for the default.
    EXPECT_EQ(bag.Count(), 0);
    panel->SetBackColor(0x8000000F);
    panel->WriteProperties(bag);
    EXPECT_EQ(bag.Names(), QStringList{QStringLiteral("BackColor")});
    // The constructor reads the bag, so the saved colour is in place without a call to
    // SetBackColor.
    PanelRegist again(game(), nullptr, &bag);
    EXPECT_EQ(again.BackColor(), 0x8000000Fu);
}

} // namespace
