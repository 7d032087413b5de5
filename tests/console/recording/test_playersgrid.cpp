#include "console/recording/playersgrid.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"
#include "support/recordedseams.h"
#include "support/typing.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

constexpr quint32 fixedBack = FlexGridColors::SystemButtonFace;
constexpr quint32 normalBack = FlexGridColors::SystemWindow;
constexpr quint32 selBack = 0x8080FF;

using Counter = int (Player::*)() const;

class PlayersGridTest : public ::testing::Test, protected RecordedSeams
{
protected:
    PlayersGridTest()
        : game(StartMainGame())
        , menuScope(&menus)
    {
        host.resize(420, 480);
        const PropertyBag saved{{"TeamColor", 0xFF}, {"BackColorSel", selBack}};
        grid = std::make_unique<PlayersGrid>(&host, &saved);
        grid->setObjectName(QStringLiteral("grdPlayers_0"));
        grid->setGeometry(16, 0, PixelsFromTwips(3975), PixelsFromTwips(6135));
        grid->SetTeam(&game.Team(0));
        grid->ShowNumbers();
        grid->ShowResult();
        grid->SetEnabledResult(true);
        grid->SetEnabledChange(false);
        host.show();
        sounds.names.clear();
    }

    FlexGrid& Flex() const { return *grid->Grid(); }
    Team& TeamA() const { return game.Team(0); }
    Player& Member(int c) const { return TeamA().GameMember(c); }
    QString Text(int row, int col) const { return Flex().TextMatrix(row, col); }
    quint32 Back(int row, int col) const { return Flex().CellBackColorAt(row, col); }
    bool Grey(int row, int col) const { return Back(row, col) == fixedBack; }

    QPoint OutsideTheGrid() const { return {host.width() - 2, host.height() - 2}; }
    void MoveTo(int row, int col) { PointAtTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    void Click(int row, int col) { ClickTrackedCell(&host, OutsideTheGrid(), &Flex(), row, col); }
    // Items of the popup last shown.
    const ScriptedPopupMenu::Shown& LastMenu() const { return menus.shown.last(); }
    int FoulItem(const QString& code) const
    {
        for (int i = 0; i < grid->FoulMenu()->Count(); ++i) {
            if (grid->FoulMenu()->ItemCaption(i) == code)
                return i;
        }
        return -1;
    }
    void Disqualify(int c) { Member(c).Foul(QStringLiteral("F")); }
    int JournalSize() const { return game.Journal().TopicCount(game.Quarter()); }

    Game& game;
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope;
    QWidget host;
    std::unique_ptr<PlayersGrid> grid;
};

TEST_F(PlayersGridTest, TableShowsTheFiveOnCourtTransposed)
{
    ASSERT_EQ(Flex().Rows(), 16);
    ASSERT_EQ(Flex().Cols(), 6);
    EXPECT_EQ(Flex().FixedRows(), 1);
    EXPECT_EQ(Flex().FixedCols(), 1);
    EXPECT_EQ(Flex().ColWidth(0), 1875);
    EXPECT_EQ(Flex().ColWidth(3), TwipsFromPixels(PixelsFromTwips(400)));
    EXPECT_GE(Flex().RowHeight(4), 368);
    const QStringList captions{"選手背番号", "２Ｐショット投", "２Ｐショット成功", "３Ｐショット投",
                               "３Ｐショット成功", "フリースロー投", "フリースロー成功", "個人総得点",
                               "ＯＦＦリバウンド", "ＤＥＦリバウンド", "アシスト", "スティール",
                               "ターンオーバー", "ブロックショット", "ファウル", "選手交代"};
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(Text(row, 0), captions[row]);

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
    QSignalSpy changed(grid.get(), &PlayersGrid::PropertyChanged);
    grid->SetTeamColor(0xFF0000);
    EXPECT_EQ(Flex().CellForeColorAt(15, 3), 0xFF0000u);
    EXPECT_EQ(Flex().CellForeColorAt(1, 3), 0u);
    EXPECT_EQ(Flex().Row(), 1);
    EXPECT_EQ(Flex().Col(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("TeamColor"));
}

TEST_F(PlayersGridTest, SavedSettingsRoundTripLeavingOutDefaults)
{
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
    EXPECT_EQ(plain.Grid()->CellBackColorAt(1, 1), PlayersGrid::DefaultBackColorSel);
    EXPECT_EQ(plain.Grid()->CellBackColorAt(7, 3), fixedBack);
}

// The set-up moves the current cell through the headers; none of them may
// end up in the normal background, and the current cell's headers are lit.
TEST_F(PlayersGridTest, HeadersKeepHeaderColoursThroughTheSetUpMoves)
{
    for (const PlayersGrid* g : {grid.get(), new PlayersGrid(&host)}) {
        const FlexGrid& flex = *g->Grid();
        for (int row = 0; row < flex.Rows(); ++row)
            EXPECT_NE(flex.CellBackColorAt(row, 0), normalBack) << row;
        for (int col = 0; col < flex.Cols(); ++col)
            EXPECT_NE(flex.CellBackColorAt(0, col), normalBack) << col;
        EXPECT_EQ(flex.CellBackColorAt(flex.Row(), 0), g->BackColorSel());
        EXPECT_EQ(flex.CellBackColorAt(0, flex.Col()), g->BackColorSel());
    }
    grid->SetTeamColor(0xFF0000);
    EXPECT_EQ(Back(1, 0), selBack);
    EXPECT_EQ(Back(0, 1), selBack);
    EXPECT_EQ(Back(0, 0), fixedBack);
}

TEST_F(PlayersGridTest, RedrawComesBackOnlyWhereItWasOn)
{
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
    ASSERT_EQ(assist.Count(), 7);
    EXPECT_EQ(assist.ItemCaption(0), QStringLiteral("アシストなし"));
    EXPECT_TRUE(assist.IsSeparator(1));
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(assist.ItemCaption(c + 1), QStringLiteral("背番号 ") + Member(c).UniformNumberString());

    const PopupMenu& change = *grid->ChangeMenu();
    EXPECT_EQ(change.Caption(), QStringLiteral("選手交代(&C)"));
    ASSERT_EQ(change.Count(), 20);
    for (int s = 1; s <= 18; ++s) {
        Player& player = TeamA().Player(s);
        EXPECT_EQ(change.ItemCaption(s + 1), QStringLiteral("背番号 ") + player.UniformNumberString());
        EXPECT_EQ(change.ItemTag(s + 1), player.UniformNumberString());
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
    grid->SetEnabledResult(false);
    grid->SetEnabledResult(p.enabled);
    for (int c = 1; c <= 5; ++c) {
        for (int row = 1; row <= 14; ++row) {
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
    EXPECT_EQ(Flex().Row(), 9);
    EXPECT_EQ(Flex().Col(), 4);
    EXPECT_EQ(Flex().FillStyle(), FlexFill::Single);
    EXPECT_TRUE(Flex().Redraw());
}

TEST_F(PlayersGridTest, ShowResultForOneColumnRewritesOnlyThatColumn)
{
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

TEST_F(PlayersGridTest, HighlightFollowsThePointerAndSparesGreyCells)
{
    MoveTo(5, 2);
    EXPECT_TRUE(grid->PointerOverCell());
    EXPECT_EQ(Back(5, 0), selBack);
    EXPECT_EQ(Back(0, 2), selBack);
    EXPECT_EQ(Back(5, 2), selBack);

    MoveTo(8, 2);
    EXPECT_EQ(Flex().Row(), 8);
    EXPECT_EQ(Back(5, 0), fixedBack);
    EXPECT_EQ(Back(8, 0), selBack);
    EXPECT_EQ(Back(0, 2), selBack);
    EXPECT_EQ(Back(5, 2), normalBack);
    EXPECT_EQ(Back(8, 2), selBack);

    // Row 7 is grey: its header lights, the cell keeps its grey.
    MoveTo(7, 3);
    EXPECT_EQ(Back(7, 0), selBack);
    EXPECT_EQ(Back(0, 3), selBack);
    EXPECT_EQ(Back(0, 2), fixedBack);
    EXPECT_EQ(Back(7, 3), fixedBack);
    EXPECT_EQ(Back(8, 2), normalBack);

    // The grid paints the highlight exactly where the code says.
    EXPECT_EQ(Flex().PaintedBackColor(7, 3), FlexGridColor(fixedBack, Flex().palette()));

    // A new highlight colour reaches the current cell at once.
    MoveTo(9, 3);
    grid->SetBackColorSel(0x00FF00);
    EXPECT_EQ(Back(9, 3), 0x00FF00u);
}

// Pointer moves and state changes mixed at random: only the current cell and
// its two headers ever carry the highlight, and every other cell is grey
// exactly where a click may not record.
TEST_F(PlayersGridTest, HighlightAndGreyingAgreeThroughAnyMixOfMovesAndStates)
{
    constexpr int out = 2;
    game.Setting().SetShotClockSecond(30);
    Disqualify(out);
    const auto expectGrey = [&](int row, int col) {
        if (row == 15)
            return !grid->EnabledChange() && col != out;
        return !grid->EnabledResult() || row == 7 || col == out || row == 3 || row == 4;
    };
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        grid->SetEnabledResult(true);
        grid->SetEnabledChange(false);
        for (int step = 0; step < 120; ++step) {
            switch (random() % 5) {
            case 0: grid->SetEnabledResult(random() % 2); break;
            case 1: grid->SetEnabledChange(random() % 2); break;
            case 2: grid->SetTeamColor(random() % 2 ? 0xFF : 0xFF0000); break;
            case 3: MoveTo(int(random() % 16), int(random() % 6)); break;
            default: MoveTo(1 + int(random() % 15), 1 + int(random() % 5)); break;
            }
            const int r = Flex().Row();
            const int c = Flex().Col();
            for (int row = 0; row < 16; ++row) {
                for (int col = 0; col < 6; ++col) {
                    const bool lit = Back(row, col) == selBack;
                    const auto where = ::testing::Message() << "seed " << seed << " step " << step << " cell "
                                                            << row << "," << col << " current " << r << "," << c;
                    if (row == 0 || col == 0) {
                        ASSERT_EQ(lit, (row == 0 && col == c && c != 0) || (col == 0 && row == r && r != 0)) << where;
                    } else if (row != r || col != c) {
                        ASSERT_EQ(Back(row, col), expectGrey(row, col) ? fixedBack : normalBack) << where;
                    } else if (lit) {
                        // The current cell may have lost its light to a repaint that
                        // began on it, but a grey one never takes it.
                        ASSERT_FALSE(expectGrey(row, col)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(PlayersGridTest, PointerOverHeadersOrBeyondLeavesTheCurrentCell)
{
    MoveTo(6, 4);
    MoveTo(0, 2);
    EXPECT_FALSE(grid->PointerOverCell());
    EXPECT_EQ(Flex().Row(), 6);
    EXPECT_EQ(Flex().Col(), 4);
    MoveTo(6, 4);
    MoveTo(3, 0);
    EXPECT_FALSE(grid->PointerOverCell());
    MoveTo(6, 4);
    const QRect last = Flex().CellRect(15, 5);
    ASSERT_LT(last.bottom() + 1, Flex().viewport()->height()) << "no room below the last row";
    QTest::mouseMove(Flex().viewport(), QPoint(last.center().x(), last.bottom() + 1));
    EXPECT_FALSE(grid->PointerOverCell());
    EXPECT_EQ(Flex().Col(), 4);
}

struct RecordCase
{
    int row;
    Counter counter;
    bool scores;
    bool asksAssist;
};

class PlayersGridRecordTest : public PlayersGridTest, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(PlayersGridRecordTest, ClickRecordsTheRowsStatisticForTheColumnsPlayer)
{
    const RecordCase& p = GetParam();
    QSignalSpy score(grid.get(), &PlayersGrid::ChangeScore);
    const int before = (Member(3).*p.counter)();
    const int otherBefore = (Member(2).*p.counter)();
    const int totalBefore = Member(3).TotalScore();
    Click(p.row, 3);
    EXPECT_EQ((Member(3).*p.counter)(), before + 1);
    EXPECT_EQ((Member(2).*p.counter)(), otherBefore);
    EXPECT_EQ(Text(p.row, 3), QString::number(before + 1));
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    EXPECT_EQ(score.count(), p.scores ? 1 : 0);
    EXPECT_EQ(Text(7, 3), QString::number(Member(3).TotalScore()));
    EXPECT_EQ(Member(3).TotalScore() > totalBefore, p.scores);
    ASSERT_EQ(menus.shown.size(), p.asksAssist ? 1 : 0);
    if (p.asksAssist) {
        EXPECT_EQ(LastMenu().name, QStringLiteral("mnuAssistTitle"));
    }
    EXPECT_TRUE(errors.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayersGridRecordTest,
                         ::testing::Values(RecordCase{1, &Player::TwoPointShotTCount, false, false},
                                           RecordCase{2, &Player::TwoPointShotCount, true, true},
                                           RecordCase{3, &Player::TreePointShotTCount, false, false},
                                           RecordCase{4, &Player::TreePointShotCount, true, true},
                                           RecordCase{5, &Player::FreeThrowTCount, false, false},
                                           RecordCase{6, &Player::FreeThrowCount, true, false},
                                           RecordCase{8, &Player::OffReboundCount, false, false},
                                           RecordCase{9, &Player::DefReboundCount, false, false},
                                           RecordCase{10, &Player::AssistCount, false, false},
                                           RecordCase{11, &Player::SteelCount, false, false},
                                           RecordCase{12, &Player::TurnOverCount, false, false},
                                           RecordCase{13, &Player::BlockShotCount, false, false}),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

struct RefusedClickCase
{
    const char* name;
    std::function<void(PlayersGridTest&)> setUp;
    int row;
    int col;
};

class PlayersGridRefusedClickTest : public PlayersGridTest,
                                    public ::testing::WithParamInterface<RefusedClickCase>
{
public:
    void DisqualifyThree() { Disqualify(3); }
    PlayersGrid& Grid() { return *grid; }
    Game& TheGame() { return game; }
};

TEST_P(PlayersGridRefusedClickTest, RecordsNothingAndPlaysNothing)
{
    GetParam().setUp(*this);
    grid->ShowResult();
    const int journal = JournalSize();
    const QString text = Text(GetParam().row, GetParam().col);
    sounds.names.clear();
    MoveTo(GetParam().row, GetParam().col);
    ASSERT_TRUE(grid->PointerOverCell());
    Click(GetParam().row, GetParam().col);
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_EQ(Text(GetParam().row, GetParam().col), text);
    EXPECT_TRUE(sounds.names.isEmpty());
    EXPECT_TRUE(menus.shown.isEmpty());
    EXPECT_TRUE(errors.texts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PlayersGridRefusedClickTest,
    ::testing::Values(
        RefusedClickCase{"TotalRow", [](PlayersGridTest&) {}, 7, 2},
        RefusedClickCase{"DisqualifiedColumn",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.DisqualifyThree();
                             self.Grid().SetEnabledResult(true);
                         },
                         2, 3},
        RefusedClickCase{"ThreePointRowUnder30Seconds",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.TheGame().Setting().SetShotClockSecond(30);
                             self.Grid().SetEnabledResult(true);
                         },
                         4, 1},
        RefusedClickCase{"ResultsDisabled",
                         [](PlayersGridTest& t) {
                             static_cast<PlayersGridRefusedClickTest&>(t).Grid().SetEnabledResult(false);
                         },
                         9, 5},
        RefusedClickCase{"SubstitutionWhileClosed", [](PlayersGridTest&) {}, 15, 2},
        RefusedClickCase{"LitSubstitutionCellWhileClosed",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.DisqualifyThree();
                             self.Grid().SetEnabledChange(false);
                         },
                         15, 3},
        RefusedClickCase{"NothingEnabled",
                         [](PlayersGridTest& t) {
                             auto& self = static_cast<PlayersGridRefusedClickTest&>(t);
                             self.Grid().SetEnabledResult(false);
                             self.Grid().SetEnabledChange(false);
                         },
                         15, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayersGridTest, ClickAfterThePointerLeftForAHeaderRecordsNothing)
{
    const int journal = JournalSize();
    MoveTo(9, 2);
    MoveTo(0, 2);
    QTest::mouseClick(Flex().viewport(), Qt::LeftButton, {}, Flex().CellCenter(9, 2));
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(PlayersGridTest, MadeTwoPointerOffersAnAssistToTheOthers)
{
    Disqualify(5);
    grid->SetEnabledResult(true);
    QSignalSpy score(grid.get(), &PlayersGrid::ChangeScore);
    const int made = Member(3).TwoPointShotCount();
    const int assists = Member(1).AssistCount();
    const QString otherAssists = Text(10, 2);
    bool scoredBeforeMenu = false;
    menus.whileOpen = [&] { scoredBeforeMenu = score.count() == 1 && Text(7, 3) == QString::number(Member(3).TotalScore()); };
    menus.answers.push_back(2);
    Click(2, 3);

    EXPECT_EQ(Member(3).TwoPointShotCount(), made + 1);
    EXPECT_TRUE(scoredBeforeMenu);
    ASSERT_EQ(menus.shown.size(), 1);
    const auto& items = LastMenu().items;
    EXPECT_TRUE(items[0].enabled);
    EXPECT_TRUE(items[2].enabled);
    EXPECT_TRUE(items[3].enabled);
    EXPECT_FALSE(items[4].enabled); // the shooter
    EXPECT_TRUE(items[5].enabled);
    EXPECT_FALSE(items[6].enabled); // out of the game
    EXPECT_EQ(Member(1).AssistCount(), assists + 1);
    EXPECT_EQ(Text(10, 1), QString::number(assists + 1));
    EXPECT_EQ(Text(10, 2), otherAssists);
    EXPECT_EQ(sounds.names, (QStringList{"swit001", "swit001"}));
}

TEST_F(PlayersGridTest, NoAssistAndCancelRecordNothing)
{
    menus.answers = {0, 0, 0};
    grid->SetEnabledChange(true);
    const int assists = Member(1).AssistCount() + Member(2).AssistCount() + Member(4).AssistCount() +
                        Member(5).AssistCount();
    QSignalSpy foul(grid.get(), &PlayersGrid::ChangeFoul);
    Click(4, 3);
    const int journal = JournalSize();
    const int fouls = Member(3).FoulCount();
    Click(14, 3);
    Player* const onCourt = &Member(3);
    Click(15, 3);
    EXPECT_EQ(&Member(3), onCourt);
    EXPECT_EQ(Member(1).AssistCount() + Member(2).AssistCount() + Member(4).AssistCount() +
                  Member(5).AssistCount(),
              assists);
    EXPECT_EQ(Member(3).FoulCount(), fouls);
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_EQ(foul.count(), 0);
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    ASSERT_EQ(menus.shown.size(), 3);
    EXPECT_EQ(menus.shown[1].name, QStringLiteral("mnuFoulTitle"));
    EXPECT_EQ(menus.shown[2].name, QStringLiteral("mnuChangeTitle"));
}

TEST_F(PlayersGridTest, FoulFromThePopupRecordsTheChosenCode)
{
    QSignalSpy foul(grid.get(), &PlayersGrid::ChangeFoul);
    const int fouls = Member(2).FoulCount();
    menus.answers.push_back(FoulItem(QStringLiteral("P2")));
    Click(14, 2);
    ASSERT_EQ(Member(2).FoulCount(), fouls + 1);
    EXPECT_EQ(Member(2).FoulType(fouls + 1), QStringLiteral("P2"));
    EXPECT_EQ(Text(14, 2), QString::number(fouls + 1));
    EXPECT_EQ(foul.count(), 1);
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
    for (const auto& item : LastMenu().items)
        EXPECT_TRUE(item.enabled || item.separator);
}

TEST_F(PlayersGridTest, FifthFoulGreysTheColumnAndLightsItsSubstitutionCell)
{
    Player& p = Member(4);
    while (p.FoulCount() < game.Setting().PlayerFoulMax() - 1)
        p.Foul(QStringLiteral("P"));
    grid->ShowResult();
    menus.answers.push_back(FoulItem(QStringLiteral("P1")));
    Click(14, 4);
    ASSERT_TRUE(p.IsThownOut());
    for (int row = 1; row <= 14; ++row)
        EXPECT_TRUE(Grey(row, 4)) << row;
    EXPECT_FALSE(Grey(2, 3));
    EXPECT_EQ(Back(15, 4), normalBack);
    EXPECT_TRUE(Grey(15, 3));

    // Substitutions open: his cell offers every registered slot off court and not out.
    TeamA().Player(9).Foul(QStringLiteral("F"));
    grid->SetEnabledChange(true);
    Click(15, 4);
    ASSERT_EQ(menus.shown.size(), 2);
    const auto& items = LastMenu().items;
    EXPECT_EQ(LastMenu().name, QStringLiteral("mnuChangeTitle"));
    for (int s = 1; s <= 18; ++s) {
        Player& slot = TeamA().Player(s);
        EXPECT_EQ(items[s + 1].enabled, !slot.IsPlayIn() && !slot.IsThownOut()) << s;
        EXPECT_EQ(items[s + 1].visible, slot.IsRegisted()) << s;
    }
    EXPECT_FALSE(items[9 + 1].enabled);
}

TEST_F(PlayersGridTest, SubstitutionPutsTheIncomingPlayerInTheColumn)
{
    grid->SetEnabledChange(true);
    int slot = 0;
    for (int s = 1; s <= 18 && !slot; ++s) {
        if (TeamA().Player(s).IsRegisted() && !TeamA().Player(s).IsPlayIn())
            slot = s;
    }
    ASSERT_NE(slot, 0);
    Player& incoming = TeamA().Player(slot);
    incoming.DefRebound();
    const int outgoing = Member(2).UniformNumber();
    menus.answers.push_back(slot + 1);
    Click(15, 2);
    ASSERT_EQ(&Member(2), &incoming);
    EXPECT_EQ(Text(0, 2), incoming.UniformNumberString());
    EXPECT_EQ(Text(9, 2), QString::number(incoming.DefReboundCount()));
    EXPECT_EQ(grid->AssistMenu()->ItemCaption(3), QStringLiteral("背番号 ") + incoming.UniformNumberString());
    Player* out = TeamA().FindPlayer(outgoing);
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(out->IsPlayIn());
    EXPECT_TRUE(grid->ChangeMenu()->ItemEnabled(slot + 1) == false);
    EXPECT_EQ(sounds.names, QStringList{"swit001"});
}

TEST_F(PlayersGridTest, WithOnlySubstitutionsOpenOnlyRow15Answers)
{
    grid->SetEnabledResult(false);
    grid->SetEnabledChange(true);
    const int journal = JournalSize();
    Click(2, 1);
    EXPECT_EQ(JournalSize(), journal);
    EXPECT_TRUE(menus.shown.isEmpty());
    Click(15, 1);
    ASSERT_EQ(menus.shown.size(), 1);
    EXPECT_EQ(LastMenu().name, QStringLiteral("mnuChangeTitle"));
    EXPECT_TRUE(sounds.names.isEmpty());
}

TEST_F(PlayersGridTest, FightingFoulRepaintsForThePlayerNowOut)
{
    Disqualify(1);
    EXPECT_FALSE(Grey(3, 1));
    grid->setFFoulResultColor(false);
    EXPECT_FALSE(Grey(3, 1));
    grid->setFFoulResultColor(true);
    EXPECT_TRUE(Grey(3, 1));
    EXPECT_EQ(Back(15, 1), normalBack);
}

TEST_F(PlayersGridTest, ModelFailureInAClickShowsTheErrorBox)
{
    // A grid with no team cannot record; the box says so and nothing escapes.
    PlayersGrid orphan(&host);
    orphan.setGeometry(0, 0, 265, 409);
    orphan.show();
    FlexGrid& flex = *orphan.Grid();
    QTest::mouseMove(flex.viewport(), flex.CellCenter(2, 2));
    QTest::mouseClick(flex.viewport(), Qt::LeftButton, {}, flex.CellCenter(2, 2));
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(sounds.names.isEmpty());
}

// Set KORVEX_SCREENSHOT_DIR to keep the picture for a look.
TEST_F(PlayersGridTest, PaintsTheHighlightWhereTheCodeSaysAndTheRestInTheirColours)
{
    MoveTo(4, 2);
    EXPECT_EQ(Back(4, 2), selBack);
    EXPECT_EQ(Flex().PaintedBackColor(4, 2), FlexGridColor(selBack, Flex().palette()));
    const QImage image = grid->grab().toImage();
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        image.save(dir + QStringLiteral("/playersgrid.png"));
    EXPECT_EQ(image.size(), grid->size());
    const QPoint centre = Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(4, 2).topLeft() + QPoint(3, 3)));
    EXPECT_EQ(image.pixelColor(centre), FlexGridColor(selBack, Flex().palette()));
    const auto at = [&](int row, int col) {
        return image.pixelColor(Flex().mapTo(grid.get(), Flex().viewport()->mapTo(&Flex(), Flex().CellRect(row, col).topLeft() + QPoint(3, 3))));
    };
    EXPECT_EQ(at(4, 0), FlexGridColor(selBack, Flex().palette()));
    EXPECT_EQ(at(7, 3), FlexGridColor(fixedBack, Flex().palette()));
    EXPECT_EQ(at(9, 3), FlexGridColor(normalBack, Flex().palette()));
}

} // namespace
