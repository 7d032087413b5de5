// The journal page of the main window: one period per tab, deleting rows,
// and the displays following every removal.
#include "console/recording/coachesgrid.h"
#include "console/recording/foulgauge.h"
#include "console/recording/playersgrid.h"
#include "console/support/consolefixture.h"
#include "renderdir.h"
#include "model/journal.h"
#include "model/journaltopic.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"

#include <QDir>
#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {

// The grid's colour values have red in the lowest byte, so these are not Qt's 0xRRGGBB.
constexpr quint32 red = 0xFF;
constexpr quint32 blue = 0xFF0000;

// Opens the journal page and works it as the scorer does, with real clicks on tabs and rows, while
// entries are made directly in the model. ShownRows and ExpectedRows bring grid and journal into
// the same text form, so that a whole period is compared at once.
class JournalPageTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        // The base class has to run first, since the window used on the next line comes from it.
        // The cues noted up to the end of the page change are dropped, so a test sees only those
        // it causes itself.
        ConsoleFixture::SetUp();
        window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
        sounds.names.clear();
    }

    TabView& Tabs() const { return *Find<TabView>(QStringLiteral("tabJournal")); }
    FlexGrid& Grid() const { return *Find<FlexGrid>(QStringLiteral("grdJournal")); }
    Journal& TheJournal() const { return game().Journal(); }
    // A real click on the tab.
    void ChooseTab(int tab)
    {
        // The assertion makes this helper return void, and a failure leaves only the helper: the
        // calling test runs on, though it is marked as failed.
        QTabBar* bar = Tabs().TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(Tabs().Tab(), tab);
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The click goes to the viewport, which receives a scroll area's mouse events, and lands
        // in column 4, inside the body and clear of the fixed column.
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, Grid().CellCenter(row, 4));
    }
    // Rows first..last selected by the scorer: a click, then a shift-click.
    void SelectRows(int from, int to)
    {
        // The plain click sets the row where the selection begins, and the shift-click moves only
        // its other end. So from may be larger than to, which gives a selection made upwards.
        ClickRow(from);
        ClickRow(to, Qt::ShiftModifier);
        ASSERT_EQ(Grid().Row(), from);
        ASSERT_EQ(Grid().RowSel(), to);
    }
    // What the grid should show for period q, row by row.
    QStringList ExpectedRows(int q) const
    {
        // Topics are counted from 1 and grid row 0 holds the headers, so topic i belongs in row i.
        // The leading tab stands for the empty fixed column, which makes the line equal to the
        // joined cells of ShownRows.
        QStringList rows;
        for (int i = 1; i <= TheJournal().TopicCount(q); ++i)
            rows << QStringLiteral("\t") + TheJournal().Topic(q, i).ClipText();
        return rows;
    }
    QStringList ShownRows() const
    {
        // Found once: a long period has many cells.
        const FlexGrid& grid = Grid();
        QStringList rows;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            rows << cells.join(QLatin1Char('\t'));
        }
        return rows;
    }
    void ExpectColouredByTeam() const
    {
        // The team letter in column 2 decides the colour of columns 1 to 5; the fixed column keeps
        // colour 0.
        for (int r = 1; r < Grid().Rows(); ++r) {
            const quint32 colour = Grid().TextMatrix(r, 2) == QStringLiteral("A") ? red : blue;
            EXPECT_EQ(Grid().CellForeColorAt(r, 0), 0u) << r;
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(Grid().CellForeColorAt(r, c), colour) << r << "," << c;
        }
    }
    // An entry of the current period for team t's player on place 1.
    void RecordTwoPointer(int t) { game().Team(t).GameMember(1).TwoPointShot(); }
    // On place 2, apart from the shooter on place 1. A foul brings no points but counts towards
    // the team's fouls of the period.
    void RecordFoul(int t) { game().Team(t).GameMember(2).Foul(QStringLiteral("P")); }
    // The first period, freshly begun, shown on its tab.
    void EmptyFirstPeriodShown()
    {
        // The first period is made current so that what a test records next lands on the tab
        // shown. The refresh then brings the displays into line with the cleared game, leaving the
        // grid with its header row alone.
        game().ClearResult();
        game().SetQuarter(QuarterCode::First);
        ChooseTab(1);
        window->RefreshAll();
        ASSERT_EQ(Grid().Rows(), 1);
    }
};

TEST_F(JournalPageTest, PageHasSevenPeriodTabsOneGridAndTheDeleteButton)
{
    ASSERT_EQ(Tabs().TabCount(), 7);
    const QStringList captions{"練習", "1st", "2nd", "3rd", "4th", "OT", "2OT"};
    for (int tab = 0; tab < 7; ++tab)
        EXPECT_EQ(Tabs().TabCaption(tab), captions[tab]);
    EXPECT_EQ(Tabs().toolTip(), QStringLiteral("Ctrlキー+Tabキーで移動します。"));
    QPushButton* remove = ButtonNamed(QStringLiteral("cmdDeleteJournal"));
    EXPECT_EQ(remove->text(), QStringLiteral("トピック削除(&D)"));
    EXPECT_EQ(remove->toolTip(), QStringLiteral("指定した行を削除します。"));
    EXPECT_TRUE(remove->isVisible());

    ASSERT_EQ(Grid().Cols(), 6);
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_EQ(Grid().FixedCols(), 1);
    const QStringList headers{"", "時間", "チーム", "背番号", "選手名", "トピック種類"};
    const int widths[] = {300, 720, 720, 720, 2400, 4820};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Grid().TextMatrix(0, c), headers[c]);
        // A column keeps its width in whole pixels, so the expected twips make the same trip to
        // pixels and back before they are compared.
        EXPECT_EQ(Grid().ColWidth(c), TwipsFromPixels(PixelsFromTwips(widths[c]))) << c;
    }
    EXPECT_EQ(Grid().ColAlignment(1), FlexAlign::CenterCenter);
    EXPECT_EQ(Grid().ColAlignment(2), FlexAlign::CenterCenter);
    EXPECT_EQ(Grid().ColAlignment(3), FlexAlign::RightCenter);
    EXPECT_EQ(Grid().ColAlignment(4), FlexAlign::General);
    EXPECT_EQ(Grid().ColAlignment(5), FlexAlign::General);
    // The whole grid and the button lie inside the page.
    QWidget* page = Find<QWidget>(QStringLiteral("picView_2"));
    // The grid and the button may lie inside other widgets, so their corners are translated to the
    // page's coordinates first.
    EXPECT_TRUE(page->rect().contains(QRect(Grid().mapTo(page, QPoint()), Grid().size())));
    EXPECT_TRUE(page->rect().contains(QRect(remove->mapTo(page, QPoint()), remove->size())));

    // Each tab's own label names its period.
    for (int tab = 0; tab < 7; ++tab) {
        ChooseTab(tab);
        for (int other = 0; other < 7; ++other) {
            // The labels are numbered from 8: tab 0 has Label8 and tab 6 has Label14.
            QLabel* label = Find<QLabel>(QStringLiteral("Label%1").arg(other + 8));
            EXPECT_EQ(label->isVisible(), other == tab) << tab << "," << other;
            EXPECT_EQ(label->text(), captions[other]);
        }
    }
}

TEST_F(JournalPageTest, EachTabShowsItsPeriodOfTheDemonstrationGameColouredByTeam)
{
    // Practice holds nothing.
    EXPECT_EQ(Grid().Rows(), 1);
    for (const int tab : {1, 4, 5}) {
        ChooseTab(tab);
        // Without entries the comparison below would hold for two empty lists and prove nothing.
        ASSERT_GT(TheJournal().TopicCount(tab), 0);
        EXPECT_EQ(ShownRows(), ExpectedRows(tab)) << tab;
        ExpectColouredByTeam();
        // The selection ends on the last row.
        EXPECT_EQ(Grid().Row(), Grid().Rows() - 1);
        EXPECT_EQ(Grid().RowSel(), Grid().Rows() - 1);
    }
    ChooseTab(1);
    // The scroll bars settle when the page's pending layout runs, as it does
    // before the scorer sees the page.
    QCoreApplication::sendPostedEvents();
    // The picture is saved only when the environment names a folder for it; no check depends on
    // it.
    if (const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR"); !dir.isEmpty())
        window->grab().save(dir + QStringLiteral("/journal-page.png"));
    // Ctrl+Tab moves to the next period.
    Tabs().TabBar()->setFocus();
    QTest::keyClick(Tabs().TabBar(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tabs().Tab(), 2);
    EXPECT_EQ(ShownRows(), ExpectedRows(2));
}

// The six columns and the vertical bar fit the grid's width, so a long
// period scrolls up and down only.
TEST_F(JournalPageTest, LongPeriodScrollsOnlyVerticallyWithEveryColumnInView)
{
    for (const int tab : {1, 2, 4}) {
        ChooseTab(tab);
        QCoreApplication::sendPostedEvents();
        // First makes sure that the period really is longer than the view, otherwise the absence
        // of a horizontal bar would say little.
        ASSERT_GT(Grid().verticalScrollBar()->maximum(), 0) << tab;
        EXPECT_TRUE(Grid().verticalScrollBar()->isVisible()) << tab;
        EXPECT_FALSE(Grid().horizontalScrollBar()->isVisible()) << tab;
        EXPECT_EQ(Grid().horizontalScrollBar()->maximum(), 0) << tab;
        // The viewport's width leaves out the vertical bar, so the last column has to end beside
        // the bar and not under it.
        EXPECT_LE(Grid().CellRect(0, 5).right(), Grid().viewport()->rect().right()) << tab;
    }
}

// The grid follows the journal for the period on its tab only. The foul of the second period
// leaves it at two rows, the header and team B's entry, until tab 2 is chosen. Recording through
// the model sounds no cue.
TEST_F(JournalPageTest, EntryOfAnotherPeriodShowsOnlyOnItsTab)
{
    EmptyFirstPeriodShown();
    RecordTwoPointer(1);
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Grid().TextMatrix(1, 2), QStringLiteral("B"));
    ExpectColouredByTeam();

    game().SetQuarter(QuarterCode::Second);
    RecordFoul(0);
    EXPECT_EQ(Grid().Rows(), 2);
    ChooseTab(2);
    EXPECT_EQ(ShownRows(), ExpectedRows(2));
    EXPECT_EQ(Grid().TextMatrix(Grid().Rows() - 1, 2), QStringLiteral("A"));
    ExpectColouredByTeam();
    EXPECT_TRUE(sounds.names.isEmpty());
}

// Removing the last body row must leave the fixed header row in place with its captions, and take
// the two points off the score board as well.
TEST_F(JournalPageTest, UndoOfTheOnlyEntryLeavesTheHeaderRow)
{
    EmptyFirstPeriodShown();
    RecordTwoPointer(0);
    ASSERT_EQ(Grid().Rows(), 2);
    window->cmdUndo_Click();
    EXPECT_EQ(Grid().Rows(), 1);
    EXPECT_EQ(Grid().TextMatrix(0, 5), QStringLiteral("トピック種類"));
    EXPECT_EQ(TheJournal().TopicCount(1), 0);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_TRUE(errors.texts.isEmpty());
}

// No row is clicked here: an insert leaves the new entry selected, so the button takes the third
// entry, team A's two points. Team A falls back to 0 and team B keeps its 2.
TEST_F(JournalPageTest, DeleteRightAfterAnInsertRemovesTheNewestEntry)
{
    EmptyFirstPeriodShown();
    RecordFoul(0);
    RecordTwoPointer(1);
    RecordTwoPointer(0);
    ASSERT_EQ(Grid().Rows(), 4);
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_EQ(TheJournal().TopicCount(1), 2);
    EXPECT_EQ(ShownRows(), ExpectedRows(1));
    EXPECT_EQ(game().Team(0).TotalScore(), 0);
    EXPECT_EQ(game().Team(1).TotalScore(), 2);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    EXPECT_EQ(sounds.names, QStringList{"swit006"});
}

// The row clicked first and the row shift-clicked after it; from is the larger one when the block
// is selected upwards.
struct RangeCase
{
    const char* name;
    int from;
    int to;
};

// Test names in ctest show the case, not its bytes.
void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class JournalDeleteRangeTest : public JournalPageTest, public ::testing::WithParamInterface<RangeCase>
{
};

// Entries 5, 4 and 3 go, in that order, each with its counters, score and
// team foul; the score board, gauges and grids show the result.
TEST_P(JournalDeleteRangeTest, RemovesTheSelectedEntriesFromTheBottomUp)
{
    EmptyFirstPeriodShown();
    RecordTwoPointer(0); // 1
    RecordTwoPointer(1); // 2
    RecordFoul(0);       // 3
    RecordTwoPointer(1); // 4
    RecordFoul(1);       // 5
    RecordTwoPointer(0); // 6
    // Taken before the delete. The list counts from 0, so entries 3 to 5 are positions 2 to 4, and
    // the end given to erase is one past the last of them.
    QStringList expected = ExpectedRows(1);
    expected.erase(expected.begin() + 2, expected.begin() + 5);
    QSignalSpy removed(&game(), &Game::JournalAfterDelete);

    SelectRows(GetParam().from, GetParam().to);
    Click(QStringLiteral("cmdDeleteJournal"));

    // One signal for each entry, with its number as the second argument. Going from the bottom up
    // keeps the remaining numbers right: were entry 3 removed first, entry 4 would become 3 and
    // the next removal would hit the wrong one.
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(removed[0][1].toInt(), 5);
    EXPECT_EQ(removed[1][1].toInt(), 4);
    EXPECT_EQ(removed[2][1].toInt(), 3);
    EXPECT_EQ(ShownRows(), expected);
    ExpectColouredByTeam();
    // Team A keeps entries 1 and 6, which are 4 points; team B loses entry 4 and keeps entry 2,
    // which is 2 points. Both fouls, entries 3 and 5, were in the block.
    EXPECT_EQ(game().Team(0).TotalScore(), 4);
    EXPECT_EQ(game().Team(1).TotalScore(), 2);
    EXPECT_EQ(game().Team(0).CurrentQuarterFoulCount(), 0);
    EXPECT_EQ(game().Team(1).CurrentQuarterFoulCount(), 0);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("4"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QStringLiteral("2"));
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_0"))->Value(), 0);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 0);
    FlexGrid& players = *Find<PlayersGrid>(QStringLiteral("grdPlayers_1"))->Grid();
    // Column 2 belongs to the player on place 2, the one RecordFoul charges; his cell must agree
    // with the model after the removal.
    EXPECT_EQ(players.TextMatrix(PlayersGrid::RowFoul, 2), QString::number(game().Team(1).GameMember(2).FoulCount()));
    // The row where the block began is current again, the block gone.
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().RowSel(), 3);
    // One cue for the whole block, not one for each entry.
    EXPECT_EQ(sounds.names, QStringList{"swit006"});
}

// Both directions must give the same result. The generator turns the case's name into part of the
// test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Selections, JournalDeleteRangeTest,
                         ::testing::Values(RangeCase{"Downwards", 3, 5}, RangeCase{"Upwards", 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press on a column header (or the corner) would select the whole period;
// it selects no entry, so the delete button takes the one selected before.
TEST_F(JournalPageTest, AHeaderPressSelectsNoEntryForTheDeleteButton)
{
    EmptyFirstPeriodShown();
    for (int i = 0; i < 4; ++i)
        RecordTwoPointer(i % 2);
    ClickRow(2);
    // Column 5 is an ordinary header and column 0 the corner. Neither press may move the selection
    // off row 2, so the delete takes one entry and leaves three.
    for (int col : {5, 0}) {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().CellCenter(0, col));
        EXPECT_EQ(Grid().Row(), 2) << col;
        EXPECT_EQ(Grid().RowSel(), 2) << col;
    }
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_EQ(TheJournal().TopicCount(1), 3);
    EXPECT_TRUE(boxes.shown.empty());
}

// A block reaching the last row: the row it began on no longer exists.
TEST_F(JournalPageTest, DeletingTheLastRowsLeavesTheLastRemainingRowCurrent)
{
    // The entries alternate between the teams, starting with team A. Removing 3 and 4 takes one
    // basket from each and leaves both with 2 points. Row 3, where the block began, is gone, so
    // the current row falls back to 2.
    EmptyFirstPeriodShown();
    for (int i = 0; i < 4; ++i)
        RecordTwoPointer(i % 2);
    SelectRows(3, 4);
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(TheJournal().TopicCount(1), 2);
    EXPECT_EQ(Grid().Rows(), 3);
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("2"));
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_1")), QStringLiteral("2"));

    // Everything at once, then once more with nothing left.
    SelectRows(1, 2);
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(TheJournal().TopicCount(1), 0);
    EXPECT_EQ(Grid().Rows(), 1);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QStringLiteral("0"));
    // Only the header row is left. The click removes nothing and raises no error, yet it still
    // sounds the cue, which makes three cues for three clicks.
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_EQ(sounds.names, (QStringList{"swit006", "swit006", "swit006"}));
}

// More entries in one period than 16-bit positions reach (the reader takes
// up to 100,000): every row is its own entry, and a delete takes exactly the
// rows selected.
TEST_F(JournalPageTest, APeriodOfSeventyThousandEntriesShowsAndDeletesTheRightRows)
{
    EmptyFirstPeriodShown();
    // Filled while another tab is shown; each team entry is told apart by its number.
    ChooseTab(2);
    // Beyond the signed and the unsigned 16-bit range: a count kept in 16 bits would wrap to 70000
    // - 65536 = 4464 rows.
    constexpr int entries = 70000;
    // Written straight to the journal, past the players, so no score is involved. The minute is
    // taken modulo 60 because QTime is invalid beyond 59.
    for (int i = 1; i <= entries; ++i)
        TheJournal().AddTopic(QuarterCode::First, QTime(0, i % 60), i % 2, TeamIndexToChar(i % 2),
                              PersonNumber::None, TopicTypeCode::Deffence, i, QString());
    ChooseTab(1);
    ASSERT_EQ(Grid().Rows(), entries + 1);
    EXPECT_EQ(ShownRows(), ExpectedRows(1));
    EXPECT_EQ(Grid().Row(), entries);

    // The selection is set in code, at positions that lie past 32767 themselves.
    Grid().SetRow(40001);
    Grid().SetRowSel(40003);
    Click(QStringLiteral("cmdDeleteJournal"));
    EXPECT_TRUE(errors.texts.isEmpty());
    ASSERT_EQ(TheJournal().TopicCount(1), entries - 3);
    // Entry 40000 stays where it was, and 40004 moves up three places into 40001. A removal at a
    // wrong position would show in these numbers.
    EXPECT_EQ(TheJournal().Topic(1, 40000).TopicParam1().toInt(), 40000);
    EXPECT_EQ(TheJournal().Topic(1, 40001).TopicParam1().toInt(), 40004);
    EXPECT_EQ(ShownRows(), ExpectedRows(1));
    EXPECT_EQ(Grid().Row(), 40001);
}

TEST_F(JournalPageTest, RemovingAnEntryOfAPeriodNotShownMovesScoresAndGaugesOnly)
{
    EmptyFirstPeriodShown();
    RecordTwoPointer(0);
    RecordFoul(1);
    // The gauge is raised to 1 first, so that its return to 0 after the removal is seen to come
    // from that removal.
    window->RefreshTeamFoul(1);
    ASSERT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 1);
    ChooseTab(4);
    const QStringList fourth = ShownRows();
    // The later entry goes first, since removing entry 1 would turn entry 2 into entry 1. Tab 4 is
    // shown meanwhile and its rows must not change.
    TheJournal().RemoveTopic(1, 2);
    TheJournal().RemoveTopic(1, 1);
    EXPECT_EQ(ShownRows(), fourth);
    EXPECT_EQ(Text(QStringLiteral("lblTeamScore_0")), QString::number(game().Team(0).TotalScore()));
    EXPECT_EQ(game().Team(0).QuarterScore(1), 0);
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 0);
    ChooseTab(1);
    EXPECT_EQ(Grid().Rows(), 1);
}

TEST_F(JournalPageTest, RemovalRefreshesTheCoachesGrid)
{
    EmptyFirstPeriodShown();
    game().Team(1).Coach().Foul(QStringLiteral("C2"));
    CoachesGrid& coaches = *Find<CoachesGrid>(QStringLiteral("CoachesGrid1"));
    // The coach's cell is filled explicitly before the undo; had it been empty all along, finding
    // it empty afterwards would not show a refresh.
    coaches.ShowResult();
    ASSERT_EQ(coaches.Grid()->TextMatrix(4, 1), QStringLiteral("C2"));
    ASSERT_EQ(Grid().Rows(), 2);
    window->cmdUndo_Click();
    EXPECT_EQ(coaches.Grid()->TextMatrix(4, 1), QString());
    EXPECT_EQ(Find<FoulGauge>(QStringLiteral("gauFoul_1"))->Value(), 0);
}

// Someone who is put out by the last of the listed fouls. The earlier ones must not be enough by
// themselves, since the test deletes just the last and expects him back in.
struct BackInCase
{
    const char* name;
    bool coach;
    std::vector<const char*> fouls; // the last one puts him out
};

// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// BackInCase.
void PrintTo(const BackInCase& c, std::ostream* os)
{
    *os << c.name;
}

class JournalBackInTest : public JournalPageTest, public ::testing::WithParamInterface<BackInCase>
{
};

// Goes through the whole chain: the fouls put the person out, his cells turn grey, deleting the
// last foul lets him back in, and the cells must open without another call from the test to
// repaint them.
TEST_P(JournalBackInTest, DeletingTheFoulThatPutHimOutOpensHisCellsAtOnce)
{
    const BackInCase& c = GetParam();
    EmptyFirstPeriodShown();
    // A coach is handled through the same Player interface, so one test body serves both kinds of
    // person.
    Player& person = c.coach ? game().Team(1).Coach() : game().Team(1).GameMember(2);
    for (const char* code : c.fouls)
        person.Foul(QString::fromLatin1(code));
    ASSERT_TRUE(person.IsThownOut());
    PlayersGrid& players = *Find<PlayersGrid>(QStringLiteral("grdPlayers_1"));
    CoachesGrid& coaches = *Find<CoachesGrid>(QStringLiteral("CoachesGrid1"));
    // Painted as the console paints them after a state change.
    players.SetEnabledResult(true);
    coaches.SetEnabledResult(true);
    // Reads the cell anew at each call, so the same check serves before and after the delete. It
    // looks at one cell for the person concerned: the coach's in the coaches' grid, or the
    // two-point cell of the player on place 2.
    auto greyed = [&] {
        return c.coach ? coaches.Grid()->CellBackColorAt(CoachesGrid::RowHeadCoachB, 1) == ColourCode::ButtonFace
                       : players.Grid()->CellBackColorAt(PlayersGrid::RowTwoPointShot, 2) == ColourCode::ButtonFace;
    };
    ASSERT_TRUE(greyed());

    // The fouls are entered in order, so the last row holds the one that put him out.
    ClickRow(Grid().Rows() - 1);
    Click(QStringLiteral("cmdDeleteJournal"));
    ASSERT_FALSE(person.IsThownOut());
    EXPECT_FALSE(greyed());
    EXPECT_TRUE(errors.texts.isEmpty());
    (c.coach ? coaches.grab() : players.grab())
        .save(QDir(RenderDir()).filePath(QStringLiteral("journal-back-in-%1.png").arg(c.name)));
}

// A single "F" is enough. "P" and "U1" leave the player in until "U2" follows, and the coach goes
// out with his second "C2".
INSTANTIATE_TEST_SUITE_P(People, JournalBackInTest,
                         ::testing::Values(BackInCase{"FightingFoul", false, {"F"}},
                                           BackInCase{"SecondUnsportsmanlike", false, {"P", "U1", "U2"}},
                                           BackInCase{"CoachsSecondC2", true, {"C2", "C2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
