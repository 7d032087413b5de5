// The box score drawn on the recording surface: the demonstration game's
// figures, the layout's fixed places, the totals and the playing-time write.
#include "model/game.h"
#include "model/startup.h"
#include "print/printcommandparser.h"
#include "print/support/recordingpage.h"
#include "model/playtime.h"
#include "reports/rboxscorecommander.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Page y of each table's top edge, indexed by team: 0 is team A, 1 is team B. Row positions in the
// tests are offsets from these values.
constexpr float TableTop[2] = {0.4f, 14.15f};
// Colours are held as 0xBBGGRR, so red sits in the low byte.
constexpr quint32 Red = 0x0000FF;

// The columns' x ranges from the table's left edge.
struct ColumnRange {
    float from;
    float to;
};
// Neighbouring ranges share their edge value. The stretches from 3.708 to 4.532 and from 16.274 to
// 18.746 have no constant here.
constexpr ColumnRange SlotColumn{0, 0.515f};
constexpr ColumnRange NameColumn{0.515f, 3.09f};
constexpr ColumnRange NumberColumn{3.09f, 3.708f};
constexpr ColumnRange MinColumn{4.532f, 5.974f};
constexpr ColumnRange FgColumn{5.974f, 7.519f};
constexpr ColumnRange TwoColumn{7.519f, 9.064f};
constexpr ColumnRange ThreeColumn{9.064f, 10.609f};
constexpr ColumnRange FtColumn{10.609f, 12.154f};
constexpr ColumnRange OffColumn{12.154f, 12.978f};
constexpr ColumnRange DefColumn{12.978f, 13.802f};
constexpr ColumnRange TotColumn{13.802f, 14.626f};
constexpr ColumnRange AstColumn{14.626f, 15.45f};
constexpr ColumnRange PfColumn{15.45f, 16.274f};
constexpr ColumnRange PtsColumn{18.746f, 19.57f};

// The tests set up a game, Draw it, then read the figures back from the logged text operations, by
// position with Cell and Total or by wording with FindText and CountText. The readers see what the
// latest Draw left on the surface, so Draw has to come first.
class BoxscorePage : public RecordingPage
{
protected:
    // Draws the game's box score through the runner with the preview's margins.
    void Draw(Game& game, bool checkOnly = false)
    {
        // Without this, a second Draw in the same test would add to the first one's operations and
        // a cell would return the texts of both drawings.
        surface_.ClearOps();
        RBoxscoreCommander report;
        report.Init(game);
        if (checkOnly)
            report.SetCheckOnly();
        PrintCommandParser runner;
        runner.Execute(report, surface_, 0.5f, 0, 0.4f, 0, false);
    }

    // The texts whose middle lies in the page box, in drawing order.
    std::vector<SurfaceOp> TextsIn(float x1, float y1, float x2, float y2) const
    {
        std::vector<SurfaceOp> found;
        for (const SurfaceOp& op : Texts()) {
            // The middle decides, so a text that reaches over its cell's edge still counts for one
            // cell. The comparisons are strict: a middle exactly on a shared edge belongs to
            // neither side.
            const float x = (op.x1 + op.x2) / 2, y = (op.y1 + op.y2) / 2;
            if (x > x1 && x < x2 && y > y1 && y < y2)
                found.push_back(op);
        }
        return found;
    }
    // The cell's text, lines joined by "|".
    QString Cell(int team, int slot, ColumnRange column) const
    {
        // Slots count from 1. Rows are 0.6 high and start 1.8 below the table's top, so slot 9 of
        // team A covers y 0.4 + 1.8 + 4.8 = 7.0 to 7.6.
        const float top = TableTop[team] + 1.8f + 0.6f * float(slot - 1);
        return Joined(TextsIn(column.from, top, column.to, top + 0.6f));
    }
    QString Total(int team, ColumnRange column) const
    {
        // The totals row follows the 18 slots, at 1.8 + 18 * 0.6 = 12.6 below the table's top, and
        // is 0.9 high instead of 0.6.
        const float top = TableTop[team] + 12.6f;
        return Joined(TextsIn(column.from, top, column.to, top + 0.9f));
    }
    // A wrapped or twice drawn text comes back in several parts, such as "0|(0%)". An empty list
    // gives an empty string, which is how an empty cell reads.
    static QString Joined(const std::vector<SurfaceOp>& ops)
    {
        QStringList texts;
        for (const SurfaceOp& op : ops)
            texts << op.text;
        return texts.join(QLatin1Char('|'));
    }
    // Returns the first exact match, or null. The pointer leads into the surface's own list, which
    // Draw clears, so look the text up again after another Draw.
    const SurfaceOp* FindText(const QString& text) const
    {
        for (const SurfaceOp& op : surface_.Ops())
            if (op.kind == SurfaceOp::Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }
    int CountText(const QString& text) const
    {
        int count = 0;
        for (const SurfaceOp& op : Texts())
            count += op.text == text;
        return count;
    }
};

// The demonstration game right after start-up.
class DemoBoxscore : public BoxscorePage
{
protected:
    DemoBoxscore() : game_(StartMainGame()) {}
    // A reference, so what a drawing writes into the game can be checked here afterwards.
    Game& game_;
};

TEST_F(DemoBoxscore, HeadingsDateLineAndTitle)
{
    Draw(game_);
    // Ends the test before a and b are dereferenced if either heading is absent.
    for (const char* heading : {"東西クラブ 95", "南北大学 94"})
        ASSERT_NE(FindText(QString::fromUtf8(heading)), nullptr) << heading;
    const SurfaceOp* a = FindText(QStringLiteral("東西クラブ 95"));
    const SurfaceOp* b = FindText(QStringLiteral("南北大学 94"));
    // Middle-left over the heading's three rows; team B's table lower down.
    EXPECT_NEAR(a->x1, 0.01f, 1e-4);
    EXPECT_NEAR((a->y1 + a->y2) / 2, 0.4f + 0.9f, 1e-4);
    EXPECT_NEAR((b->y1 + b->y2) / 2, 14.15f + 0.9f, 1e-4);
    EXPECT_TRUE(a->bold);
    EXPECT_DOUBLE_EQ(a->fontSize, 12);

    const SurfaceOp* date = FindText(QStringLiteral("2004 年 11 月 08 日13:00"));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->x1, 0.01f, 1e-4);
    EXPECT_EQ(date->fontFamily, QStringLiteral("ＭＳ Ｐ明朝"));
    const SurfaceOp* title = FindText(QStringLiteral("BOXSCORE"));
    ASSERT_NE(title, nullptr);
    // Centred in the 19.6 cm strip, plus the engine's 0.01 inset.
    EXPECT_NEAR((title->x1 + title->x2) / 2, 9.815f, 1e-3);
    EXPECT_NEAR((title->y1 + title->y2) / 2, (date->y1 + date->y2) / 2, 1e-4);
    EXPECT_DOUBLE_EQ(title->fontSize, 15.75);
    // One for each team's table.
    EXPECT_EQ(CountText(QStringLiteral("REBOUND")), 2);
    EXPECT_EQ(CountText(QStringLiteral("      選手氏名")), 2);
}

TEST_F(DemoBoxscore, PlayerRowsShowMadeShotsWithoutAttempts)
{
    Draw(game_);
    EXPECT_EQ(Cell(0, 9, NumberColumn), QStringLiteral("12"));
    // The field goals are the two- and three-pointers together, 8 + 1 = 9, and the points follow
    // from them: 8 * 2 + 1 * 3 = 19. The 0 after the dash is the attempts, which the game has not
    // recorded for this player.
    EXPECT_EQ(Cell(0, 9, FgColumn), QStringLiteral("9-0"));
    EXPECT_EQ(Cell(0, 9, TwoColumn), QStringLiteral("8-0"));
    EXPECT_EQ(Cell(0, 9, ThreeColumn), QStringLiteral("1-0"));
    EXPECT_EQ(Cell(0, 9, PtsColumn), QStringLiteral("19"));

    EXPECT_EQ(Cell(1, 1, NumberColumn), QStringLiteral("4"));
    EXPECT_EQ(Cell(1, 1, FgColumn), QStringLiteral("11-0"));
    EXPECT_EQ(Cell(1, 1, TwoColumn), QStringLiteral("8-0"));
    EXPECT_EQ(Cell(1, 1, ThreeColumn), QStringLiteral("3-0"));
    EXPECT_EQ(Cell(1, 1, FtColumn), QStringLiteral("5-0"));
    // 8 two-pointers, 3 three-pointers and 5 free throws: 16 + 9 + 5 = 30.
    EXPECT_EQ(Cell(1, 1, PtsColumn), QStringLiteral("30"));

    // Unregistered slots keep their slot number and nothing else.
    EXPECT_EQ(Cell(0, 13, SlotColumn), QStringLiteral("13"));
    EXPECT_EQ(Cell(0, 13, PtsColumn), QString());
}

TEST_F(DemoBoxscore, TotalsRow)
{
    Draw(game_);
    const int headings[2] = {95, 94};
    const char* fouls[2] = {"20", "18"};
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Total(t, MinColumn), QStringLiteral("3:20:00"));
        EXPECT_EQ(Total(t, PfColumn), QString::fromLatin1(fouls[t]));
        EXPECT_EQ(Total(t, PtsColumn), QString::number(headings[t]));
        // With no attempts the totals show a bare 0 with 0 % below it, although the player rows
        // above print their made shots as "9-0".
        for (ColumnRange shots : {FgColumn, TwoColumn, ThreeColumn, FtColumn})
            EXPECT_EQ(Total(t, shots), QStringLiteral("0|(0%)"));
        // The points column adds up to the heading (a red row is drawn twice).
        int sum = 0;
        // A red row's cell reads like "8|8", which toInt would turn into 0, so the part before the
        // first bar is taken. Empty cells also convert to 0 and leave the sum alone.
        for (int slot = 1; slot <= 18; ++slot)
            sum += Cell(t, slot, PtsColumn).section(QLatin1Char('|'), 0, 0).toInt();
        EXPECT_EQ(sum, headings[t]);
        EXPECT_EQ(Joined(TextsIn(0.515f, TableTop[t] + 12.6f, 3, TableTop[t] + 13.5f)), QStringLiteral("  TOTAL"));
    }
    const SurfaceOp* total = FindText(QStringLiteral("3:20:00"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->fontFamily, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_DOUBLE_EQ(total->fontSize, 9);
}

TEST_F(DemoBoxscore, FifthFoulRowIsRedExceptItsSlotNumber)
{
    Draw(game_);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        // Nine rows down is slot 10, the row of the player with five fouls in both teams.
        const float top = TableTop[t] + 1.8f + 0.6f * 9;
        const std::vector<SurfaceOp> row = TextsIn(0, top, 19.6f, top + 0.6f);
        int red = 0, slotNumbers = 0;
        for (const SurfaceOp& op : row) {
            // A 10 may also turn up as a figure elsewhere in the row, so the right edge has to lie
            // within the slot column as well.
            if (op.text == QLatin1String("10") && op.x2 < 0.6f) {
                ++slotNumbers;
                EXPECT_EQ(op.color, 0u);
            } else if (op.color == Red) {
                ++red;
            }
        }
        // Drawn twice: once black, then every text but the slot number red.
        EXPECT_EQ(slotNumbers, 2);
        // Two of the row's texts are the black slot numbers. The rest come in pairs of one black
        // and one red, so the red ones are half of what remains.
        EXPECT_EQ(red * 2, int(row.size()) - 2);
        EXPECT_GT(red, 10);
        // The last text in drawing order is the one from the red pass.
        EXPECT_EQ(TextsIn(PfColumn.from, top, PfColumn.to, top + 0.6f).back().text, QStringLiteral("5"));
        // Outlines stay black.
        for (const SurfaceOp& box : OpsOf(SurfaceOp::Kind::Box))
            EXPECT_EQ(box.color, 0u);
    }
    // The other rows have no red at all.
    const float top = TableTop[0] + 1.8f;
    // Covers slots 1 to 9 of team A and ends where the red row of slot 10 begins.
    for (const SurfaceOp& op : TextsIn(0, top, 19.6f, top + 0.6f * 9))
        EXPECT_EQ(op.color, 0u) << op.text.toStdString();
}

// Drawing has a side effect: the cell shows "DNP", but the stored time becomes zero. The next
// drawing therefore prints "00:00", until the game is over and a zero time prints as "DNP" again.
TEST_F(DemoBoxscore, DnpBecomesZeroTimeAndMarksTheGameChanged)
{
    // The game has to start out unchanged, or the dirty flag below would not show that Draw set
    // it.
    ASSERT_FALSE(game_.IsDirty());
    ASSERT_EQ(game_.Team(0).Player(11).PlayTime(), QStringLiteral("DNP"));
    Draw(game_);
    EXPECT_EQ(Cell(0, 11, MinColumn), QStringLiteral("DNP"));
    EXPECT_EQ(game_.Team(0).Player(11).PlayTime(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(game_.IsDirty());

    Draw(game_);
    EXPECT_EQ(Cell(0, 11, MinColumn), QStringLiteral("00:00"));
    // The player's time adds nothing to the team's sum, whether it is stored as "DNP" or as zero.
    EXPECT_EQ(Total(0, MinColumn), QStringLiteral("3:20:00"));

    game_.SetQuarter(QuarterCode::GameOver);
    Draw(game_);
    EXPECT_EQ(Cell(0, 11, MinColumn), QStringLiteral("DNP"));
}

// The check before a print: the print after it is a first drawing too.
TEST_F(DemoBoxscore, ACheckOnlyRunChangesNothing)
{
    ASSERT_FALSE(game_.IsDirty());
    Draw(game_, true);
    // Kept as a copy because the next Draw clears the surface.
    const std::vector<SurfaceOp> checked = Texts();
    EXPECT_EQ(game_.Team(0).Player(11).PlayTime(), QStringLiteral("DNP"));
    EXPECT_FALSE(game_.IsDirty());

    Draw(game_);
    // Had the check already stored the zero time, this cell would read "00:00".
    EXPECT_EQ(Cell(0, 11, MinColumn), QStringLiteral("DNP"));
    const std::vector<SurfaceOp> first = Texts();
    // Equal sizes are required before the loop indexes both lists.
    ASSERT_EQ(first.size(), checked.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].text, checked[i].text) << i;
}

TEST_F(DemoBoxscore, TurnoverLines)
{
    Draw(game_);
    EXPECT_EQ(CountText(QStringLiteral("Total TO: 0 (0 Pts)")), 2);
    // Changes team A's points alone, so the two lines, alike until now, can be told apart by their
    // text.
    game_.SetTeamATurnOverPoint(3);
    Draw(game_);
    const SurfaceOp* a = FindText(QStringLiteral("Total TO: 0 (3 Pts)"));
    const SurfaceOp* b = FindText(QStringLiteral("Total TO: 0 (0 Pts)"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both lines have their middle 13.7 below their table's top; for team B that is 14.15 + 13.7 =
    // 27.85.
    EXPECT_NEAR((a->y1 + a->y2) / 2, 0.4f + 13.7f, 1e-4);
    EXPECT_NEAR((b->y1 + b->y2) / 2, 27.85f, 1e-4);
    EXPECT_NEAR(b->x1, 16.51f, 1e-4);
}

TEST_F(DemoBoxscore, StripesLieUnderEverything)
{
    Draw(game_);
    std::vector<SurfaceOp> stripes;
    // Index of the last stripe among all operations, used below to see what was drawn before it.
    std::size_t lastStripe = 0;
    for (std::size_t i = 0; i < surface_.Ops().size(); ++i) {
        const SurfaceOp& op = surface_.Ops()[i];
        if (op.kind == SurfaceOp::Kind::FilledBox && op.color == 0xF8E4D8) {
            stripes.push_back(op);
            lastStripe = i;
        }
    }
    // Nine odd slots and the totals row for each of two teams. Indices 0 to 8 are team A's slots
    // and 9 its totals; 10 to 18 and 19 are the same for team B.
    ASSERT_EQ(stripes.size(), 20u);
    const float aTops[9] = {2.2f, 3.4f, 4.6f, 5.8f, 7.0f, 8.2f, 9.4f, 10.6f, 11.8f};
    const float bTops[9] = {15.95f, 17.15f, 18.35f, 19.55f, 20.75f, 21.95f, 23.15f, 24.35f, 25.55f};
    for (int i = 0; i < 9; ++i) {
        ExpectPoints(stripes[i], 0, aTops[i], 19.56f, aTops[i] + 0.6f);
        ExpectPoints(stripes[10 + i], 0, bTops[i], 19.56f, bTops[i] + 0.6f);
    }
    ExpectPoints(stripes[9], 0, 13.0f, 19.56f, 13.9f);
    ExpectPoints(stripes[19], 0, 26.75f, 19.56f, 27.65f);
    // Only the title and date line come before them.
    int textsBefore = 0;
    // The last stripe belongs to team B's totals, so the count also shows that team A's texts and
    // rules wait until team B's stripes are down.
    for (std::size_t i = 0; i < lastStripe; ++i)
        textsBefore += surface_.Ops()[i].kind != SurfaceOp::Kind::FilledBox;
    EXPECT_EQ(textsBefore, 2);
}

// A game of its own, not the demonstration.
class OwnBoxscore : public BoxscorePage
{
protected:
    OwnBoxscore() { game_.Init(); }
    ~OwnBoxscore() override { game_.Term(); }
    // Team A's player by slot, counted from 1.
    Player& A(int slot) { return game_.Team(0).Player(slot); }
    Game game_;
};

TEST_F(OwnBoxscore, EmptyGameDrawsZeroTotals)
{
    // Slots 1 to 5 get a zero time and the others none, so the sum reads five zeros and ends at
    // slot 6.
    for (int t = 0; t < 2; ++t)
        for (int slot = 1; slot <= 18; ++slot)
            game_.Team(t).Player(slot).SetPlayTime(slot <= 5 ? QStringLiteral("0:00:00") : QString());
    Draw(game_);
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(Total(t, MinColumn), QStringLiteral("0:00:00"));
        EXPECT_EQ(Total(t, FgColumn), QStringLiteral("0|(0%)"));
        EXPECT_EQ(Total(t, PtsColumn), QStringLiteral("0"));
        // A row without shots prints "0-0", unlike the totals row's "0|(0%)".
        EXPECT_EQ(Cell(t, 1, FgColumn), QStringLiteral("0-0"));
    }
    EXPECT_EQ(CountText(QStringLiteral("Total TO: 0 (0 Pts)")), 2);
}

TEST_F(OwnBoxscore, UnregisteredSlotsAreSummedButShowNoFigures)
{
    Player& spare = A(7);
    // The test rests on slot 7 being unregistered after Init; a registered player would show his
    // figures.
    ASSERT_FALSE(spare.IsRegisted());
    spare.SetName(QStringLiteral("控え"));
    spare.SetIsCaptain(true);
    spare.SetTopicCount(TopicTypeCode::Assist, 4);
    A(2).SetTopicCount(TopicTypeCode::Assist, 1);
    Draw(game_);
    EXPECT_EQ(Cell(0, 7, NameColumn), QStringLiteral("控え(C)"));
    EXPECT_EQ(Cell(0, 7, AstColumn), QString());
    EXPECT_EQ(Cell(0, 2, AstColumn), QStringLiteral("1"));
    // 4 from the unregistered slot plus 1 from slot 2, although the 4 is not printed in its own
    // row.
    EXPECT_EQ(Total(0, AstColumn), QStringLiteral("5"));
}

TEST_F(OwnBoxscore, PlayTimeSumStopsAtTheFirstEmptyTimeAndReadsBadTimesAsZero)
{
    A(1).SetPlayTime(QStringLiteral("0:10:00"));
    A(2).SetPlayTime(QStringLiteral("0:05:30"));
    A(3).SetPlayTime(QStringLiteral("壊れた"));
    A(4).SetPlayTime(QStringLiteral("1:00:05"));
    A(5).SetPlayTime(QStringLiteral("-1:00:00"));
    A(7).SetPlayTime(QString());
    A(6).SetPlayTime(QStringLiteral("0:20:00"));
    A(8).SetPlayTime(QStringLiteral("0:20:00"));
    Draw(game_);
    // 0:10:00 + 0:05:30 + 1:00:05 + 0:20:00 = 1:35:35. Slots 3 and 5 count as zero without ending
    // the sum, but the empty time in slot 7 ends it, so the 20 minutes of slot 8 are left out.
    EXPECT_EQ(Total(0, MinColumn), QStringLiteral("1:35:35"));
}

TEST_F(OwnBoxscore, SignedTimesFromAHandEditedFileAddNothing)
{
    A(1).SetPlayTime(QStringLiteral("0:10:00"));
    // Read field by field, "-0:30:00" would add 30 minutes, since -0 is just 0, and "1:-30:00"
    // would add 60 - 30 = 30 more. The total would then be 1:10:00.
    A(2).SetPlayTime(QStringLiteral("-0:30:00"));
    A(3).SetPlayTime(QStringLiteral("1:-30:00"));
    A(4).SetPlayTime(QString());
    Draw(game_);
    EXPECT_EQ(Total(0, MinColumn), QStringLiteral("0:10:00"));
}

// 277777 hours are 999,997,200 seconds, which fits a signed 32-bit integer, but three of them make
// 2,999,991,600, above its limit of 2,147,483,647. The sum has to be kept in a wider type.
TEST_F(OwnBoxscore, HugeReadableTimesAddUpWithoutFailingThePage)
{
    // Each reads as a time on its own; together they pass any 32-bit count of seconds.
    for (int slot = 1; slot <= 3; ++slot)
        A(slot).SetPlayTime(QStringLiteral("277777:00:00"));
    A(4).SetPlayTime(QString());
    ASSERT_NO_THROW(Draw(game_));
    // Too wide for the cell, the text wraps.
    EXPECT_EQ(Total(0, MinColumn).remove(QLatin1Char('|')), QStringLiteral("833331:00:00"));
    // Both totals rows were drawn, so the long time did not cut the page short.
    EXPECT_EQ(CountText(QStringLiteral("  TOTAL")), 2);
}

TEST_F(OwnBoxscore, OnlyExactlyFiveFoulsTurnsTheRowRed)
{
    A(1).SetTopicCount(TopicTypeCode::Foul, 4);
    A(2).SetTopicCount(TopicTypeCode::Foul, 5);
    A(3).SetTopicCount(TopicTypeCode::Foul, 6);
    Draw(game_);
    // Counts the red texts in one of team A's rows, across the table's full width.
    auto redIn = [&](int slot) {
        const float top = TableTop[0] + 1.8f + 0.6f * float(slot - 1);
        int red = 0;
        for (const SurfaceOp& op : TextsIn(0, top, 19.6f, top + 0.6f))
            red += op.color == Red;
        return red;
    };
    EXPECT_EQ(redIn(1), 0);
    EXPECT_GT(redIn(2), 0);
    EXPECT_EQ(redIn(3), 0);
    // 4 + 5 + 6 = 15: the sixth foul counts in the total even though its row stays black.
    EXPECT_EQ(Total(0, PfColumn), QStringLiteral("15"));
}

// The demonstration game records no rebound, so only a game of its own
// shows that TOT adds both kinds, in each row and in the totals.
TEST_F(OwnBoxscore, TotalReboundsAddOffensiveAndDefensive)
{
    struct Rebounds {
        int slot, off, def;
    };
    // One row with both kinds, one with defensive rebounds alone and one with offensive alone, so
    // a TOT that took just one kind would fail.
    const Rebounds rows[] = {{1, 2, 3}, {2, 0, 4}, {3, 1, 0}};
    for (const Rebounds& r : rows) {
        ASSERT_TRUE(A(r.slot).IsRegisted()) << r.slot;
        A(r.slot).SetTopicCount(TopicTypeCode::OffRebound, r.off);
        A(r.slot).SetTopicCount(TopicTypeCode::DefRebound, r.def);
    }
    // Gives team B a different sum, which would show up if the teams' totals were mixed.
    game_.Team(1).Player(1).SetTopicCount(TopicTypeCode::DefRebound, 6);
    Draw(game_);
    for (const Rebounds& r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(Cell(0, r.slot, OffColumn), QString::number(r.off));
        EXPECT_EQ(Cell(0, r.slot, DefColumn), QString::number(r.def));
        EXPECT_EQ(Cell(0, r.slot, TotColumn), QString::number(r.off + r.def));
    }
    EXPECT_EQ(Total(0, OffColumn), QStringLiteral("3"));
    EXPECT_EQ(Total(0, DefColumn), QStringLiteral("7"));
    EXPECT_EQ(Total(0, TotColumn), QStringLiteral("10"));
    EXPECT_EQ(Cell(1, 1, TotColumn), QStringLiteral("6"));
    EXPECT_EQ(Total(1, TotColumn), QStringLiteral("6"));
}

TEST_F(OwnBoxscore, ShootingTotalsThroughTheRoster)
{
    // 3 of 4 two-pointers over two slots, 2 of 3 free throws, no three-pointers.
    A(1).SetTopicCount(TopicTypeCode::TwoPointShot, 2);
    A(1).SetTopicCount(TopicTypeCode::TwoPointShotT, 3);
    A(4).SetTopicCount(TopicTypeCode::TwoPointShot, 1);
    A(4).SetTopicCount(TopicTypeCode::TwoPointShotT, 1);
    A(2).SetTopicCount(TopicTypeCode::FreeThrow, 2);
    A(2).SetTopicCount(TopicTypeCode::FreeThrowT, 3);
    Draw(game_);
    EXPECT_EQ(Total(0, TwoColumn), QStringLiteral("3-4|(75%)"));
    // Field goals leave out the free throws; with them this would read "5-7".
    EXPECT_EQ(Total(0, FgColumn), QStringLiteral("3-4|(75%)"));
    EXPECT_EQ(Total(0, ThreeColumn), QStringLiteral("0|(0%)"));
    // 2 of 3 is 66.67 %, cut to 66 and not rounded to 67.
    EXPECT_EQ(Total(0, FtColumn), QStringLiteral("2-3|(66%)"));
    // 3 * 2 points from the field and 2 free throws.
    EXPECT_EQ(Total(0, PtsColumn), QStringLiteral("8"));
    EXPECT_EQ(Cell(0, 1, TwoColumn), QStringLiteral("2-3"));
}

struct ShootingCase {
    int made;
    int attempts;
    const char* text;
};

class ShootingText : public ::testing::TestWithParam<ShootingCase>
{
};

TEST_P(ShootingText, MadeAttemptsOverTruncatedPercentage)
{
    EXPECT_EQ(BoxscoreShootingText(GetParam().made, GetParam().attempts), QString::fromLatin1(GetParam().text));
}

// Zero attempts give "0" whatever was made, and more made than attempted is not capped at 100 %.
// 29 of 50 pins down the arithmetic: as a binary fraction 0.58 times 100 falls just short of 58
// and is cut to 57, while whole-number division would give 58.
INSTANTIATE_TEST_SUITE_P(Cases, ShootingText, ::testing::Values(
    ShootingCase{3, 4, "3-4\r\n(75%)"}, ShootingCase{2, 3, "2-3\r\n(66%)"}, ShootingCase{29, 50, "29-50\r\n(57%)"},
    ShootingCase{0, 0, "0\r\n(0%)"}, ShootingCase{7, 0, "0\r\n(0%)"}, ShootingCase{5, 4, "5-4\r\n(125%)"},
    ShootingCase{3, 3, "3-3\r\n(100%)"}, ShootingCase{0, 9, "0-9\r\n(0%)"}));

struct PlayTimeCase {
    const char* text;
    int seconds;
};

// GoogleTest finds this through the namespace of PlayTimeCase, so the two must stay together. It
// makes a failed case show its time text instead of the struct's raw bytes.
void PrintTo(const PlayTimeCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class PlayTimeReading : public ::testing::TestWithParam<PlayTimeCase>
{
};

TEST_P(PlayTimeReading, ReadsHoursMinutesSecondsOrZero)
{
    EXPECT_EQ(PlayTimeSeconds(QString::fromUtf8(GetParam().text)), GetParam().seconds);
}

// Exactly three unsigned fields are read, so "12:34" and four fields give 0. The two huge cases
// give 0 because their seconds do not fit an int: in "0:2147483647:00" the field itself fits, but
// 60 times it does not.
INSTANTIATE_TEST_SUITE_P(Cases, PlayTimeReading, ::testing::Values(
    PlayTimeCase{"0:12:34", 754}, PlayTimeCase{"00:00:30", 30}, PlayTimeCase{"1:00:00", 3600},
    PlayTimeCase{"DNP", 0}, PlayTimeCase{"", 0}, PlayTimeCase{"12:34", 0}, PlayTimeCase{"a:00:00", 0},
    PlayTimeCase{"0:00:00:00", 0}, PlayTimeCase{"9999999:00:00", 0}, PlayTimeCase{"0:2147483647:00", 0},
    PlayTimeCase{"-0:30:00", 0}, PlayTimeCase{"-1:00:00", 0}, PlayTimeCase{"1:-30:00", 0},
    PlayTimeCase{"0:00:-05", 0}));

TEST(PlayTimeText, HoursWithoutLeadingZero)
{
    EXPECT_EQ(PlayTimeText(0), QStringLiteral("0:00:00"));
    EXPECT_EQ(PlayTimeText(12000), QStringLiteral("3:20:00"));
    // 61 seconds carry into one minute and one second, and the hours run on past 24 instead of
    // starting again.
    EXPECT_EQ(PlayTimeText(36 * 3600 + 61), QStringLiteral("36:01:01"));
}

} // namespace
