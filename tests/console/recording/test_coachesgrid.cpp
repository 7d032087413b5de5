/*
 * Drives a CoachesGrid by pointer, scripted menu choices and direct calls, and checks its cells,
 * the coaches' fouls, the journal, the signal and the sounds. The table has a caption row, a head
 * coach row and an assistant row for each of two teams. A click on an open cell pops up the foul
 * menu, and the chosen code is charged to that row's coach. FFoulCoachesOnGrid() is a second way
 * in, which raises no signal and plays no sound. Fouls charged straight to a coach need a
 * ShowResult() to appear in the cells.
 */
#include "console/recording/coachesgrid.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr quint32 fixedBack = ColourCode::ButtonFace;
constexpr quint32 normalBack = ColourCode::WindowBackground;
constexpr quint32 selBack = 0xC000;
// Colour codes hold red in the lowest byte and blue in the third, so 0xFF is red, 0xFF0000 is blue
// and the 0xC000 above is a green.
constexpr quint32 red = 0xFF;
constexpr quint32 blue = 0xFF0000;

// Positions in the five-item foul menu; 1 and 3 are its separators.
enum MenuItem { Cancel = 0, B2 = 2, C2 = 4 };

class CoachesGridTest : public ::testing::Test, protected RecordedSeams
{
protected:
    CoachesGridTest()
        : game(StartMainGame())
    {
        // The demonstration game charges its coaches; start from clean benches in the first period.
        game.ClearResult();
        // Entries() reads the journal of the current quarter, and a choice made at GameOver
        // records nothing, so the tests need a period in play.
        game.SetQuarter(QuarterCode::First);
        host.resize(200, 160);
        grid = std::make_unique<CoachesGrid>(game, &host, PropertyBag{{"BackColorSel", selBack}});
        grid->setObjectName(QStringLiteral("CoachesGrid1"));
        grid->setGeometry(10, 10, PixelsFromTwips(1575), PixelsFromTwips(1455));
        grid->ShowResult();
        host.show();
        sounds.names.clear();
    }
    // An error text still held at the end fails the test. A test that provokes one must clear
    // errors.texts itself.
    ~CoachesGridTest() override
    {
        EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QStringLiteral("\n")).toStdString();
    }

    FlexGrid& Flex() const { return *grid->Grid(); }
    QString Text(int row, int col) const { return Flex().TextMatrix(row, col); }
    // The three foul cells of a row, without the caption in column 0.
    QStringList Row(int row) const { return {Text(row, 1), Text(row, 2), Text(row, 3)}; }
    quint32 Back(int row, int col) const { return Flex().CellBackColorAt(row, col); }
    bool Grey(int row, int col) const { return Back(row, col) == fixedBack; }
    // One highlighted or open cell is enough to make this false, so it also shows that the pointer
    // left no highlight on a closed row.
    bool RowGrey(int row) const { return Grey(row, 1) && Grey(row, 2) && Grey(row, 3); }
    Player& Head(int t) const { return game.Team(t).Coach(); }
    Player& Assistant(int t) const { return game.Team(t).ACoach(); }
    int Entries() const { return game.Journal().TopicCount(game.Quarter()); }

    QPoint OutsideTheGrid() const { return {host.width() - 2, host.height() - 2}; }
    void MoveTo(int row, int col) { PointAtTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    void Click(int row, int col) { ClickTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    // The answer has to be queued first, because the popup opens and is answered while the click
    // is being handled.
    void ChooseOn(int row, int col, int item)
    {
        menus.answers.push_back(item);
        Click(row, col);
    }

    // The order of these members matters. menuScope needs menus to exist already, and grid comes
    // last so that it is destroyed while its parent host, the menus and the game reference are
    // still valid.
    Game& game;
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope{&menus};
    QWidget host;
    std::unique_ptr<CoachesGrid> grid;
};

TEST_F(CoachesGridTest, TableShowsBothBenchesInTheirColours)
{
    ASSERT_EQ(Flex().Rows(), 6);
    ASSERT_EQ(Flex().Cols(), 4);
    EXPECT_EQ(Flex().FixedRows(), 1);
    EXPECT_EQ(Flex().FixedCols(), 1);
    // The expected widths go through whole pixels and back. At 15 twips to the pixel 670 twips is
    // not a whole number of pixels, so a comparison with 670 itself would fail.
    EXPECT_EQ(Flex().ColWidth(0), TwipsFromPixels(PixelsFromTwips(670)));
    EXPECT_EQ(Flex().ColWidth(2), TwipsFromPixels(PixelsFromTwips(280)));
    EXPECT_EQ(Flex().RowHeight(4), TwipsFromPixels(PixelsFromTwips(232)));
    EXPECT_EQ(Flex().GridLines(), Flex().GridLinesFixed());
    EXPECT_EQ(Flex().font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    const QStringList captions{"Aチーム", "Hコーチ", "Aコーチ", "Bチーム", "Hコーチ", "Aコーチ"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Text(row, 0), captions[row]);
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(Flex().CellForeColorAt(row, col), row < 3 ? red : blue) << row << "," << col;
            if (col > 0) {
                EXPECT_EQ(Flex().CellAlignmentAt(row, col), FlexAlign::CenterCenter);
            }
        }
    }
    for (const int row : {0, 3}) {
        EXPECT_EQ(Row(row), (QStringList{"F1", "F2", "F3"}));
        // Column 1 is left out, since in row 0 it carries the highlight of the current cell.
        for (int col = 2; col < 4; ++col)
            EXPECT_TRUE(Grey(row, col)) << row << "," << col;
    }
    // The current cell (1, 1) lights its column header.
    EXPECT_EQ(Back(0, 1), selBack);
    EXPECT_TRUE(Grey(3, 1));
    EXPECT_TRUE(Grey(3, 0));
    // No coach fouls yet: the coach rows are empty and open.
    for (const int row : {1, 2, 4, 5}) {
        EXPECT_EQ(Row(row), (QStringList{"", "", ""}));
        EXPECT_FALSE(Grey(row, 2));
    }
    EXPECT_EQ(Flex().Row(), 1);
    EXPECT_EQ(Flex().Col(), 1);
    EXPECT_EQ(Back(1, 1), selBack);

    PopupMenu& menu = *grid->FoulMenu();
    EXPECT_EQ(menu.objectName(), QStringLiteral("mnuCFoul2Title"));
    EXPECT_EQ(menu.Caption(), QStringLiteral("Cファウル(&E)"));
    ASSERT_EQ(menu.Count(), 5);
    const QStringList items{"キャンセル", "-", "B2", "-", "C2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu.ItemCaption(i), items[i]);
    EXPECT_EQ(menu.Action(4)->objectName(), QStringLiteral("mnuCFoul2_4"));
}

// Codes fill a row from the left in the order they were charged: C2 then B2 for team A's
// assistant. A coach without fouls keeps an empty row, and the caption row of team B is not
// overwritten.
TEST_F(CoachesGridTest, ShowResultWritesEveryCoachsRecordedCodes)
{
    Head(0).Foul(QStringLiteral("B2"));
    Assistant(0).Foul(QStringLiteral("C2"));
    Assistant(0).Foul(QStringLiteral("B2"));
    for (int i = 0; i < 3; ++i)
        Assistant(1).Foul(QStringLiteral("B2"));
    grid->ShowResult();
    EXPECT_EQ(Row(1), (QStringList{"B2", "", ""}));
    EXPECT_EQ(Row(2), (QStringList{"C2", "B2", ""}));
    EXPECT_EQ(Row(4), (QStringList{"", "", ""}));
    EXPECT_EQ(Row(5), (QStringList{"B2", "B2", "B2"}));
    EXPECT_EQ(Row(3), (QStringList{"F1", "F2", "F3"}));
}

TEST_F(CoachesGridTest, SecondC2DisqualifiesTheHeadCoach)
{
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    ChooseOn(1, 1, C2);
    EXPECT_EQ(Head(0).FoulCount(), 1);
    EXPECT_EQ(Head(0).FoulType(1), QStringLiteral("C2"));
    EXPECT_EQ(Row(1), (QStringList{"C2", "", ""}));
    EXPECT_FALSE(RowGrey(1));

    // The pointer may rest on any open cell of his row.
    ChooseOn(1, 3, C2);
    ASSERT_TRUE(Head(0).IsThownOut());
    // The "D" is a mark in the cell after the last foul and not a foul itself; the coach has two
    // fouls and three filled cells.
    EXPECT_EQ(Row(1), (QStringList{"C2", "C2", "D"}));
    EXPECT_TRUE(RowGrey(1));
    EXPECT_FALSE(Grey(2, 1));
    EXPECT_FALSE(Grey(4, 1));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].value<qint16>(), 0);
    EXPECT_EQ(sounds.names, (QStringList{"swit001", "swit001"}));
    ASSERT_EQ(menus.shown.size(), 2);
    EXPECT_EQ(menus.shown[0].name, QStringLiteral("mnuCFoul2Title"));

    // The next refresh shows only what was recorded.
    grid->ShowResult();
    EXPECT_EQ(Row(1), (QStringList{"C2", "C2", ""}));
}

TEST_F(CoachesGridTest, EachCoachRowChargesItsOwnCoach)
{
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    // The clicks fall in columns 1, 2 and 3, yet each coach's first foul lands in column 1. The
    // row picks the coach; the column has no say.
    ChooseOn(2, 1, B2);
    ChooseOn(4, 2, C2);
    ChooseOn(5, 3, B2);
    EXPECT_EQ(Assistant(0).FoulType(1), QStringLiteral("B2"));
    EXPECT_EQ(Head(1).FoulType(1), QStringLiteral("C2"));
    EXPECT_EQ(Assistant(1).FoulType(1), QStringLiteral("B2"));
    EXPECT_EQ(Head(0).FoulCount(), 0);
    EXPECT_EQ(Row(2), (QStringList{"B2", "", ""}));
    EXPECT_EQ(Row(4), (QStringList{"C2", "", ""}));
    EXPECT_EQ(Row(5), (QStringList{"B2", "", ""}));
    ASSERT_EQ(changed.count(), 3);
    // The signal carries the team index: 0 for the click in row 2, 1 for the one in row 4.
    EXPECT_EQ(changed[0][0].value<qint16>(), 0);
    EXPECT_EQ(changed[1][0].value<qint16>(), 1);
    // A C2 counts as a team foul, a B2 does not.
    EXPECT_EQ(game.Team(1).CurrentQuarterFoulCount(), 1);
    EXPECT_EQ(game.Team(0).CurrentQuarterFoulCount(), 0);
}

struct DeadClickCase
{
    const char* name;
    // Takes the base fixture because the derived one is declared further down; cases that need its
    // helpers cast to it.
    std::function<void(CoachesGridTest&)> prepare;
    int row;
    int col;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const DeadClickCase& c, std::ostream* os)
{
    *os << c.name;
}

// The helpers are public because the lambdas in the case list stand outside the class and cannot
// reach the fixture's protected members.
class CoachesGridDeadClickTest : public CoachesGridTest, public ::testing::WithParamInterface<DeadClickCase>
{
public:
    void SetEnabled(bool e) { grid->SetEnabledResult(e); }
    void DisqualifyHeadA()
    {
        Head(0).Foul(QStringLiteral("C2"));
        Head(0).Foul(QStringLiteral("C2"));
        // Switching the results on repaints the rows and so closes the disqualified coach's row.
        // ShowResult() would write his codes but leave the row open to clicks.
        grid->SetEnabledResult(true);
    }
};

TEST_P(CoachesGridDeadClickTest, OpensNothingAndRecordsNothing)
{
    // Preparing may itself charge fouls, so the sounds are cleared and the journal counted only
    // after it.
    GetParam().prepare(*this);
    sounds.names.clear();
    const int entries = Entries();
    // With C2 waiting, a menu that opened by mistake would go on to record a foul, and the checks
    // below would catch it.
    menus.answers.push_back(C2);
    Click(GetParam().row, GetParam().col);
    EXPECT_TRUE(menus.shown.isEmpty());
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(sounds.names.isEmpty());
}

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CoachesGridDeadClickTest,
    ::testing::Values(DeadClickCase{"TeamBRow", [](CoachesGridTest&) {}, 3, 2},
                      DeadClickCase{"ColumnHeader", [](CoachesGridTest&) {}, 0, 1},
                      DeadClickCase{"RowHeader", [](CoachesGridTest&) {}, 4, 0},
                      DeadClickCase{"DisqualifiedCoach",
                                    [](CoachesGridTest& t) {
                                        // The cast holds because the test body passes itself, and
                                        // its class derives from this one.
                                        static_cast<CoachesGridDeadClickTest&>(t).DisqualifyHeadA();
                                    },
                                    1, 3},
                      DeadClickCase{"RowsSwitchedOff",
                                    [](CoachesGridTest& t) {
                                        static_cast<CoachesGridDeadClickTest&>(t).SetEnabled(false);
                                    },
                                    2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoachesGridTest, CancelRecordsNothingAndRaisesNothing)
{
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    const int entries = Entries();
    // Both clicks do open the menu, as the two entries in menus.shown prove. The first is answered
    // with the cancel item, the second finds no answer queued.
    ChooseOn(4, 1, Cancel);
    Click(4, 1); // closed without a choice
    EXPECT_EQ(menus.shown.size(), 2);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_EQ(Row(4), (QStringList{"", "", ""}));
}

TEST_F(CoachesGridTest, SwitchedOffRowsLookDisabledAndComeBackWithTheirState)
{
    Head(1).Foul(QStringLiteral("C2"));
    Head(1).Foul(QStringLiteral("C2"));
    grid->SetEnabledResult(false);
    for (const int row : {1, 2, 4, 5})
        EXPECT_TRUE(RowGrey(row)) << row;
    // Switching on does not simply open all rows: team B's head coach is out with two C2, so row 4
    // stays grey while the other three open again.
    grid->SetEnabledResult(true);
    EXPECT_TRUE(RowGrey(4));
    // Column 2 is read here because the current cell (1, 1) can carry the highlight.
    for (const int row : {1, 2, 5})
        EXPECT_EQ(Back(row, 2), normalBack) << row;
    // Team rows keep the fixed background throughout.
    EXPECT_TRUE(Grey(3, 1) && Grey(0, 2));
}

TEST_F(CoachesGridTest, PointerHighlightsOpenCellsOnly)
{
    // An open cell lights three places: itself, its row caption and its column header.
    MoveTo(5, 2);
    EXPECT_EQ(Back(5, 2), selBack);
    EXPECT_EQ(Back(5, 0), selBack);
    EXPECT_EQ(Back(0, 2), selBack);
    EXPECT_TRUE(grid->PointerOverCell());
    MoveTo(3, 3);
    EXPECT_EQ(Flex().Row(), 3);
    EXPECT_TRUE(Grey(3, 3));
    // The team row stays a header row: its caption takes no highlight either.
    EXPECT_TRUE(Grey(3, 0));
    EXPECT_EQ(Back(0, 3), selBack);
    EXPECT_EQ(Back(5, 2), normalBack);
    EXPECT_EQ(Back(5, 0), fixedBack);
    // The header row cannot become current. The current row stays 3, though the pointer no longer
    // counts as being over a cell.
    MoveTo(0, 3);
    EXPECT_FALSE(grid->PointerOverCell());
    EXPECT_EQ(Flex().Row(), 3);
    MoveTo(4, 1);
    EXPECT_EQ(Back(4, 0), selBack);
    EXPECT_TRUE(Grey(3, 0));
}

struct BenchFoulCase
{
    const char* name;
    int team;
    QStringList headFouls;
    QStringList assistantFouls;
    // The column doubles as the expected foul count: a B2 landing in column 2 is that coach's
    // second foul.
    int row; // where "B2" lands
    int col;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const BenchFoulCase& c, std::ostream* os)
{
    *os << c.name;
}

class CoachesGridBenchFoulTest : public CoachesGridTest, public ::testing::WithParamInterface<BenchFoulCase>
{
};

TEST_P(CoachesGridBenchFoulTest, ChargesTheHeadCoachOrWhenHeIsOutTheAssistant)
{
    const BenchFoulCase& c = GetParam();
    for (const QString& code : c.headFouls)
        Head(c.team).Foul(code);
    for (const QString& code : c.assistantFouls)
        Assistant(c.team).Foul(code);
    grid->ShowResult();
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    // The second argument decides whether anyone is charged: 7, 3 and 12 charge a coach in these
    // tests, 0 charges nobody.
    grid->FFoulCoachesOnGrid(c.team, 7);
    EXPECT_EQ(Text(c.row, c.col), QStringLiteral("B2"));
    // The expected row tells which coach should pay. In the second case head coach A is out with
    // two C2 and his assistant holds one B2, so the new B2 lands at (2, 2), the assistant has two
    // fouls and the head coach keeps his two.
    const bool toHead = c.row == CoachesGrid::CoachRow(c.team, false);
    Player& charged = toHead ? Head(c.team) : Assistant(c.team);
    EXPECT_EQ(charged.FoulCount(), c.col);
    EXPECT_EQ(charged.FoulType(c.col), QStringLiteral("B2"));
    // The coach who was passed over must still have exactly the fouls he was prepared with.
    EXPECT_EQ((toHead ? Assistant(c.team) : Head(c.team)).FoulCount(),
              (toHead ? c.assistantFouls : c.headFouls).size());
    // The main window plays the sound; nothing is raised here.
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

// Two C2 put a head coach out, and so do three fouls such as B2, B2, C2; from then on the
// assistant pays. With a single C2 he is still in and takes the B2 himself.
INSTANTIATE_TEST_SUITE_P(
    Benches, CoachesGridBenchFoulTest,
    ::testing::Values(BenchFoulCase{"HeadCoachB", 1, {"C2"}, {}, 4, 2},
                      BenchFoulCase{"HeadCoachAOutToAssistant", 0, {"C2", "C2"}, {"B2"}, 2, 2},
                      BenchFoulCase{"HeadCoachBOutToAssistant", 1, {"B2", "B2", "C2"}, {}, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoachesGridTest, BenchFoulMarksEveryDisqualifiedCoachInHisOwnRow)
{
    // Team A's head coach is out with two fouls; the last refresh wiped his "D".
    Head(0).Foul(QStringLiteral("C2"));
    Head(0).Foul(QStringLiteral("C2"));
    Head(1).Foul(QStringLiteral("B2"));
    Head(1).Foul(QStringLiteral("B2"));
    grid->ShowResult();
    // Puts the pointer on the assistant's row, so that a charge or a mark written to the current
    // row instead of the coach's own would show up in row 5.
    MoveTo(5, 3);
    // Team B's head coach gets his third B2 and is out. His three cells are full, which leaves no
    // place for a "D", so only the grey row shows it. Team A's head coach has two fouls, and his
    // "D" returns to column 3.
    grid->FFoulCoachesOnGrid(1, 3);
    EXPECT_EQ(Row(4), (QStringList{"B2", "B2", "B2"}));
    EXPECT_TRUE(RowGrey(4));
    EXPECT_EQ(Row(1), (QStringList{"C2", "C2", "D"}));
    EXPECT_TRUE(RowGrey(1));
    EXPECT_EQ(Row(5), (QStringList{"", "", ""}));
    EXPECT_FALSE(RowGrey(5));

    grid->ShowResult();
    EXPECT_EQ(Row(1), (QStringList{"C2", "C2", ""}));
}

TEST_F(CoachesGridTest, NoGoAheadChargesNobody)
{
    grid->FFoulCoachesOnGrid(0, 0);
    EXPECT_EQ(Head(0).FoulCount() + Head(1).FoulCount() + Assistant(0).FoulCount() + Assistant(1).FoulCount(), 0);
    EXPECT_EQ(Row(1), (QStringList{"", "", ""}));
}

// An assistant already at three fouls takes a fourth that the table has no
// cell for: no error, the other marks and the repaint still happen.
TEST_F(CoachesGridTest, FourthFoulOfAnAssistantHasNoCellAndNoErrorBox)
{
    Head(0).Foul(QStringLiteral("C2"));
    Head(0).Foul(QStringLiteral("C2"));
    for (int i = 0; i < 3; ++i)
        Assistant(0).Foul(QStringLiteral("B2"));
    // Recorded behind the grid's back: only this call's repaint greys the rows.
    grid->ShowResult();
    ASSERT_FALSE(Grey(1, 1) || Grey(2, 1));
    // With the head coach out the charge goes to the assistant as his fourth foul. It would need
    // column 4, but the table ends at column 3, so row 2 keeps its three codes while the model
    // counts four.
    grid->FFoulCoachesOnGrid(0, 12);
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(Assistant(0).FoulCount(), 4);
    EXPECT_EQ(Row(2), (QStringList{"B2", "B2", "B2"}));
    EXPECT_EQ(Row(1), (QStringList{"C2", "C2", "D"}));
    EXPECT_TRUE(RowGrey(1));
    EXPECT_TRUE(RowGrey(2));
}

// A coach already at five fouls whose row still takes clicks: the model
// records no sixth, so nothing may look or sound recorded.
TEST_F(CoachesGridTest, SixthFoulTheModelIgnoresRaisesNothingAndPlaysNothing)
{
    for (int i = 0; i < 5; ++i)
        Head(1).Foul(QStringLiteral("B2"));
    grid->ShowResult();
    // ShowResult() writes codes without closing rows, so row 4 still accepts the click. If it were
    // grey, the test would prove nothing about the model.
    ASSERT_FALSE(RowGrey(4));
    const int entries = Entries();
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    ChooseOn(4, 2, C2);
    // The menu did open, so the silence checked below comes from the refused foul and not from a
    // dead click.
    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_EQ(Head(1).FoulCount(), 5);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Row(4), (QStringList{"B2", "B2", "B2"}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(CoachesGridTest, ChoiceAfterTheGameEndedRecordsNothing)
{
    // Runs while the popup is open: the click still falls in the first period, but the game is
    // over by the time the choice is handled.
    menus.whileOpen = [this] { game.SetQuarter(QuarterCode::GameOver); };
    QSignalSpy changed(grid.get(), &CoachesGrid::ChangeFoul);
    ChooseOn(1, 1, C2);
    EXPECT_EQ(Head(0).FoulCount(), 0);
    EXPECT_EQ(game.Journal().TopicCount(QuarterCode::GameOver), 0);
    EXPECT_EQ(Row(1), (QStringList{"", "", ""}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(CoachesGridTest, SavedSettingsRoundTripLeavingDefaultsOut)
{
    PropertyBag bag;
    grid->WriteProperties(bag);
    // Only values that differ from their defaults are written. The fixture's highlight colour
    // equals the default, so the bag stays empty and can be used again below.
    EXPECT_EQ(bag.Count(), 0); // 0xC000 and "not enabled" are the defaults

    CoachesGrid other(game, &host, PropertyBag{{"Enabled", true}, {"BackColorSel", 0x123456}});
    EXPECT_EQ(other.BackColorSel(), 0x123456u);
    EXPECT_EQ(other.Grid()->BackColorSel(), 0x123456u);
    EXPECT_TRUE(other.SavedEnabled());
    EXPECT_EQ(other.Grid()->CellBackColorAt(1, 1), 0x123456u);
    // The flag has no effect on the rows.
    EXPECT_TRUE(other.EnabledResult());
    EXPECT_TRUE(other.Grid()->isEnabled());
    other.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), (QStringList{"BackColorSel", "Enabled"}));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BackColorSel")).toUInt(), 0x123456u);

    // An empty bag still counts as saved settings: the colour and the flag fall back to their
    // defaults, but the grid takes input.
    CoachesGrid fromDefaults(game, &host, PropertyBag{});
    EXPECT_EQ(fromDefaults.BackColorSel(), CoachesGrid::DefaultBackColorSel);
    EXPECT_FALSE(fromDefaults.SavedEnabled());
    EXPECT_TRUE(fromDefaults.Grid()->isEnabled());
}

// Only a control newly placed, with no saved settings at all, takes no input.
TEST_F(CoachesGridTest, NewlyPlacedControlTakesNoInput)
{
    std::unique_ptr<CoachesGrid> placed(CoachesGrid::CreateNew(game, &host));
    placed->setGeometry(10, 10, PixelsFromTwips(1575), PixelsFromTwips(1455));
    // It covers the same area as the fixture's grid and has to lie on top of it.
    placed->raise();
    placed->show();
    EXPECT_FALSE(placed->Grid()->isEnabled());
    EXPECT_EQ(placed->BackColorSel(), CoachesGrid::DefaultBackColorSel);
    FlexGrid& flex = *placed->Grid();
    // The events go straight to the viewport, and (4, 1) is a cell that opens the menu on the
    // fixture's grid.
    QTest::mouseMove(flex.viewport(), flex.CellCenter(4, 1));
    QTest::mouseClick(flex.viewport(), Qt::LeftButton, {}, flex.CellCenter(4, 1));
    EXPECT_TRUE(menus.shown.isEmpty());
}

TEST_F(CoachesGridTest, ChoiceWithNoCoachRowCurrentShowsTheErrorBox)
{
    // Row 3 is team B's caption row. A click there opens no menu, so the row is made current by
    // hand and the menu popped up directly.
    Flex().SetRow(3);
    Flex().SetCol(1);
    menus.answers.push_back(C2);
    grid->FoulMenu()->Popup({});
    EXPECT_EQ(errors.texts.size(), 1);
    // The error was expected; left in the list it would fail the check in the destructor.
    errors.texts.clear();
    EXPECT_EQ(Head(1).FoulCount() + Assistant(0).FoulCount(), 0);
    EXPECT_TRUE(sounds.names.isEmpty());
}

// Set KORVEX_SCREENSHOT_DIR to keep the picture for a look.
TEST_F(CoachesGridTest, PaintsFoulsMarksAndHighlight)
{
    // Two C2 put team A's head coach out and turn row 1 grey; the last move leaves the highlight
    // at (5, 2).
    ChooseOn(1, 1, C2);
    ChooseOn(1, 2, C2);
    ChooseOn(4, 1, B2);
    ChooseOn(5, 1, C2);
    MoveTo(5, 2);
    const QImage image = grid->grab().toImage();
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        image.save(dir + QStringLiteral("/coachesgrid.png"));
    // Samples a cell two pixels inside its upper left corner, clear of the grid lines and the
    // centred text. The point is carried from the viewport to the flex grid and then to the
    // control, whose picture was taken.
    const auto at = [&](int row, int col) {
        return image.pixelColor(Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(row, col).topLeft() + QPoint(2, 2))));
    };
    // One sample for each kind of background: a closed row, the cell under the pointer, and an
    // open cell in a row with a single foul.
    EXPECT_EQ(at(1, 3), ColourFromCode(fixedBack, Flex().palette()));
    EXPECT_EQ(at(5, 2), ColourFromCode(selBack, Flex().palette()));
    EXPECT_EQ(at(4, 3), ColourFromCode(normalBack, Flex().palette()));
    // Every cell lies inside the control.
    EXPECT_TRUE(grid->rect().contains(Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(5, 3).bottomRight()))));
}

} // namespace
