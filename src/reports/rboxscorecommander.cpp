/*
 * Prints a two-team boxscore page through a PrintEngine: title and date, shaded bands, then one
 * table per team on the upper and lower half. Init has to supply the game before anything is
 * drawn, and the game's teams and players are read afresh on each draw. Both tables use the same
 * cell matrix and column list, and the engine's offset moves them apart. Within a table the player
 * rows come first, then a totals row whose texts come from the Team... methods. Those sum over the
 * roster, and the play time total may also write to the players.
 */
#include "reports/rboxscorecommander.h"

#include "model/game.h"
#include "model/playtime.h"
#include "model/player.h"
#include "model/team.h"
#include "print/printengine.h"
#include "reports/reportfont.h"
#include "reports/rostersums.h"
#include "util/ui/colourcode.h"

#include <array>

namespace {

// One column of a team table, as a place in the table's cell matrix.
struct Column {
    // Matrix units, counted from 1: a column at 4 that is 0.6 wide ends at 4.6, where the next one
    // starts.
    float col;
    float cols;
    const char* header;
};

// Indexes Columns, so both must keep the same order; an entry added here without a row there would
// compile and leave a zero-width column with a null header. The loops that start at NumberCol and
// FieldGoalsCol also rely on this order.
enum ColumnIndex {
    SlotCol, NameCol, NumberCol, PositionCol, MinutesCol, FieldGoalsCol, TwoPointsCol, ThreePointsCol, FreeThrowsCol,
    OffenceCol, DefenceCol, ReboundsCol, AssistsCol, FoulsCol, StealsCol, TurnOversCol, BlocksCol, PointsCol, ColumnCount
};

// From NO onwards each column starts where the one before ends, up to 20. The name column runs
// from 1.5 to 20 as well, so its box frames the whole row and the later cells are drawn inside it.
// Headers are read as Latin-1.
constexpr std::array<Column, ColumnCount> Columns = {{
    {1, 0.5f, ""},       {1.5f, 18.5f, ""},    {4, 0.6f, "NO"},     {4.6f, 0.8f, "POS"},
    {5.4f, 1.4f, "MIN"}, {6.8f, 1.5f, "FGM-A"}, {8.3f, 1.5f, "2PM-A"}, {9.8f, 1.5f, "3PM-A"},
    {11.3f, 1.5f, "FTM-A"}, {12.8f, 0.8f, "OFF"}, {13.6f, 0.8f, "DEF"}, {14.4f, 0.8f, "TOT"},
    {15.2f, 0.8f, "AST"}, {16, 0.8f, "PF"},      {16.8f, 0.8f, "ST"},   {17.6f, 0.8f, "TO"},
    {18.4f, 0.8f, "BS"},  {19.2f, 0.8f, "PTS"},
}};

// Table tops in centimetres. The first table ends at 0.4 + 12.6 + 0.9 = 13.9, which leaves a small
// gap before the second at 14.15.
constexpr float TableOffsetY[2] = {0.4f, 14.15f};
constexpr int HeaderRow = 3;
constexpr int FirstSlotRow = 4;
// The row after the last slot: 4 + 18 slots = 22. A different roster size has to move it.
constexpr int TotalsRow = 22;
// Taller than a player row because the shooting totals take two lines.
constexpr float TotalsRows = 1.5f;
constexpr quint32 FouledOutColour = ColourCode::Red;
constexpr int FouledOutFouls = 5;

QString Number(int value) { return QString::number(value); }

QString MadeAttempts(int made, int attempts) { return Number(made) + QLatin1Char('-') + Number(attempts); }

} // namespace

QString BoxscoreShootingText(int made, int attempts)
{
    // With no attempts the text is a bare 0 instead of 0-0, and no percentage is computed. Player
    // rows use MadeAttempts directly and do show 0-0.
    if (attempts == 0)
        return QStringLiteral("0\r\n(0%)");
    return MadeAttempts(made, attempts) + QStringLiteral("\r\n(") + QString::number(ShotPercent(made, attempts))
        + QStringLiteral("%)");
}

// The fonts are members because the engine's text calls take them by address.
RBoxscoreCommander::RBoxscoreCommander()
    : lblBTitle_(ReportFont("ＭＳ Ｐゴシック", 15.75, false)),
      lblBCaption_(ReportFont("ＭＳ Ｐ明朝", 9, false)),
      lblBTeamName_(ReportFont("ＭＳ Ｐゴシック", 12, true)),
      lblBValue_(ReportFont("ＭＳ Ｐゴシック", 9.75, false))
{
}

// Keeps a pointer, not a copy, so the game must outlive every later draw or total.
void RBoxscoreCommander::Init(Game& game) { game_ = &game; }

Game& RBoxscoreCommander::TheGame() const { return Required(game_, "RBoxscoreCommander.Game"); }

void RBoxscoreCommander::ExecuteCommand(PrintEngine& engine)
{
    // Title and date share one band of the page, the title centred across it and the date at its
    // left edge.
    engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("BOXSCORE"), AlignmentCode::MiddleCenter, {},
                        &lblBTitle_);
    engine.DrawTextXYWH(0, 0.3f, 9, 0.7f, TheGame().TournamentDateTimeString(), AlignmentCode::MiddleLeft, {},
                        &lblBCaption_);
    // The bands go down before the tables so that boxes and text land on top of them, and before
    // DrawTeamTables sets an offset, since the stripe positions already include each table's top.
    DrawRowStripes(engine);
    DrawTeamTables(engine);
}

void RBoxscoreCommander::DrawTeamTables(PrintEngine& engine)
{
    for (int t = 0; t < 2; ++t) {
        const Team& team = TheGame().Team(t);
        engine.SetOffset(0, TableOffsetY[t]);
        engine.SetFont(lblBCaption_);
        // 13.8 over 23 rows makes a row 0.6 high, and 20.6 over 20 columns makes a cell 1.03 wide.
        // DrawRowStripes repeats these sizes as plain centimetres, so change them together.
        engine.SetMatrix(0, 0, 20.6f, 13.8f, 20, 23);
        engine.DrawMatrixText(1, 1, 16, 3, team.Name() + QLatin1Char(' ') + Number(team.TotalScore()),
                              AlignmentCode::MiddleLeft, {}, &lblBTeamName_);
        engine.DrawMatrixText(13.4f, 1, 16, 3.5f, QStringLiteral("REBOUND"), AlignmentCode::MiddleLeft, {},
                              &lblBCaption_);

        // One heading box stands over both the slot and the name column, which is why the loop
        // below starts at NumberCol.
        engine.DrawMatrixBoxText(1, HeaderRow, 10.3f, 1, QStringLiteral("      選手氏名"), AlignmentCode::MiddleLeft);
        engine.SetFont(lblBCaption_);
        for (int c = NumberCol; c < ColumnCount; ++c)
            engine.DrawMatrixBoxText(Columns[c].col, HeaderRow, Columns[c].cols, 1,
                                     QString::fromLatin1(Columns[c].header), AlignmentCode::MiddleCenter);

        // Stays in force for the player rows and for the totals cells that pass no font.
        engine.SetFont(lblBValue_);
        for (int slot = 1; slot <= RosterSize; ++slot) {
            const Player& player = team.Player(slot);
            DrawPlayerRow(engine, slot, player, false);
            // Exactly five, whatever the game's limit: a sixth is no redraw.
            if (player.FoulCount() == FouledOutFouls)
                DrawPlayerRow(engine, slot, player, true);
        }

        DrawTotalsRow(engine, t);

        const qint16 turnOverPoints = t == 0 ? TheGame().TeamATurnOverPoint() : TheGame().TeamBTurnOverPoint();
        // Placed in centimetres, not cells: the text is centred at 9.3 + 4.4 = 13.7 below the
        // table's top, just under the totals row that ends at 13.5.
        engine.DrawTextXYWH(16.5f, 9.3f, 10, 8.8f,
                            QStringLiteral("Total TO: ") + TeamTurnOverTotal(t) + QStringLiteral(" (")
                                + Number(turnOverPoints) + QStringLiteral(" Pts)"),
                            AlignmentCode::MiddleLeft, {}, &lblBCaption_);
    }
}

// Draws one slot's cells in the engine's current font and matrix. For a fouled-out player it runs
// a second time over the same cells, putting red text on the first pass.
void RBoxscoreCommander::DrawPlayerRow(PrintEngine& engine, int slot, const Player& player, bool fouledOut)
{
    // Slot 1 falls on row 4, slot 18 on row 21.
    const float row = float(slot + FirstSlotRow - 1);
    const PrintColor colour = fouledOut ? PrintColor(FouledOutColour) : PrintColor();
    auto cell = [&](int c, const QString& text, int align, PrintColor textColour) {
        engine.DrawMatrixBoxText(Columns[c].col, row, Columns[c].cols, 1, text, align, textColour);
    };
    auto centred = [&](int c, const QString& text) { cell(c, text, AlignmentCode::MiddleCenter, colour); };

    // The slot number takes no colour, so it stays as it was when the row is redrawn in red.
    cell(SlotCol, Number(slot), AlignmentCode::MiddleCenter, {});
    cell(NameCol, player.IsCaptain() ? player.Name() + QStringLiteral("(C)") : player.Name(),
         AlignmentCode::MiddleLeft, colour);
    centred(NumberCol, player.UniformNumberString());
    centred(PositionCol, player.PositionString());
    centred(MinutesCol, player.PlayTimeString());

    // An unregistered slot still gets its empty boxes, so the grid stays complete.
    if (!player.IsRegisted()) {
        for (int c = FieldGoalsCol; c < ColumnCount; ++c)
            centred(c, QString());
        return;
    }
    centred(FieldGoalsCol, MadeAttempts(FieldGoalsMade(player), FieldGoalAttempts(player)));
    centred(TwoPointsCol, MadeAttempts(TwoPointsMade(player), player.TwoPointShotTCount()));
    centred(ThreePointsCol, MadeAttempts(ThreePointsMade(player), player.TreePointShotTCount()));
    centred(FreeThrowsCol, MadeAttempts(player.FreeThrowScore(), player.FreeThrowTCount()));
    centred(OffenceCol, Number(player.OffReboundCount()));
    centred(DefenceCol, Number(player.DefReboundCount()));
    centred(ReboundsCol, Number(TotalRebounds(player)));
    centred(AssistsCol, Number(player.AssistCount()));
    centred(FoulsCol, Number(player.FoulCount()));
    centred(StealsCol, Number(player.SteelCount()));
    centred(TurnOversCol, Number(player.TurnOverCount()));
    centred(BlocksCol, Number(player.BlockShotCount()));
    centred(PointsCol, Number(player.TotalScore()));
}

void RBoxscoreCommander::DrawTotalsRow(PrintEngine& engine, int t)
{
    auto box = [&](int c, const QString& text, int align, const QFont* font) {
        engine.DrawMatrixBoxText(Columns[c].col, TotalsRow, Columns[c].cols, TotalsRows, text, align, {}, font);
    };
    box(SlotCol, QString(), AlignmentCode::MiddleLeft, nullptr);
    box(NameCol, QStringLiteral("  TOTAL"), AlignmentCode::MiddleLeft, nullptr);
    box(NumberCol, QString(), AlignmentCode::MiddleCenter, nullptr);
    box(PositionCol, QString(), AlignmentCode::MiddleCenter, nullptr);
    // Figures use the smaller caption font; the label cells above keep the value font.
    auto total = [&](int c, const QString& text) { box(c, text, AlignmentCode::MiddleCenter, &lblBCaption_); };
    total(MinutesCol, TeamPlayTimeTotal(t));
    total(FieldGoalsCol, TeamFieldGoalText(t));
    total(TwoPointsCol, TeamTwoPointText(t));
    total(ThreePointsCol, TeamThreePointText(t));
    total(FreeThrowsCol, TeamFreeThrowText(t));
    total(OffenceCol, TeamOffReboundTotal(t));
    total(DefenceCol, TeamDefReboundTotal(t));
    total(ReboundsCol, TeamReboundTotal(t));
    total(AssistsCol, TeamAssistTotal(t));
    total(FoulsCol, TeamFoulTotal(t));
    total(StealsCol, TeamSteelTotal(t));
    total(TurnOversCol, TeamTurnOverTotal(t));
    total(BlocksCol, TeamBlockShotTotal(t));
    total(PointsCol, TeamPointsTotal(t));
}

// Not a pure read: unless checkOnly_ is set, a player marked DNP has the play time replaced by
// 00:00:00 in the game itself. It runs after the team's player rows are drawn.
QString RBoxscoreCommander::TeamPlayTimeTotal(int t)
{
    const Team& team = TheGame().Team(t);
    // 18 times each read below a billion seconds: 64 bits hold any sum of them.
    qint64 seconds = 0;
    for (int slot = 1; slot <= RosterSize; ++slot) {
        Player& player = team.Player(slot);
        // The first empty time ends the sum, so times in later slots are not counted: 0:10:00,
        // empty, 0:05:00 gives ten minutes.
        if (player.PlayTime().isEmpty())
            break;
        if (player.PlayTime() == QLatin1String("DNP") && !checkOnly_)
            player.SetPlayTime(QStringLiteral("00:00:00"));
        // A time that reads as none, or below none, adds nothing.
        seconds += qMax(0, PlayTimeSeconds(player.PlayTime()));
    }
    return PlayTimeText(seconds);
}

namespace {

// Made and Attempts are separate types so that a free function such as TwoPointsMade can be paired
// with a Player member function. The percentage comes from the team sums, not from averaging
// players: 1-2 and 3-10 give 4-12.
template <class Made, class Attempts>
QString TeamShootingText(const Team& team, Made made, Attempts attempts, const char* source)
{
    return BoxscoreShootingText(RosterSum(team, made, source), RosterSum(team, attempts, source));
}

template <class Figure>
QString TeamCount(const Team& team, Figure figure, const char* source)
{
    return Number(RosterSum(team, figure, source));
}

} // namespace

QString RBoxscoreCommander::TeamFieldGoalText(int t) const
{
    return TeamShootingText(TheGame().Team(t), FieldGoalsMade, FieldGoalAttempts, "RBoxscoreCommander.TeamFieldGoalText");
}

QString RBoxscoreCommander::TeamTwoPointText(int t) const
{
    return TeamShootingText(TheGame().Team(t), TwoPointsMade, &Player::TwoPointShotTCount,
                            "RBoxscoreCommander.TeamTwoPointText");
}

QString RBoxscoreCommander::TeamThreePointText(int t) const
{
    return TeamShootingText(TheGame().Team(t), ThreePointsMade, &Player::TreePointShotTCount,
                            "RBoxscoreCommander.TeamThreePointText");
}

QString RBoxscoreCommander::TeamFreeThrowText(int t) const
{
    return TeamShootingText(TheGame().Team(t), &Player::FreeThrowScore,
                            &Player::FreeThrowTCount, "RBoxscoreCommander.TeamFreeThrowText");
}

QString RBoxscoreCommander::TeamOffReboundTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::OffReboundCount,
                     "RBoxscoreCommander.TeamOffReboundTotal");
}

QString RBoxscoreCommander::TeamDefReboundTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::DefReboundCount,
                     "RBoxscoreCommander.TeamDefReboundTotal");
}

QString RBoxscoreCommander::TeamReboundTotal(int t) const
{
    return TeamCount(TheGame().Team(t), TotalRebounds, "RBoxscoreCommander.TeamReboundTotal");
}

QString RBoxscoreCommander::TeamAssistTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::AssistCount,
                     "RBoxscoreCommander.TeamAssistTotal");
}

QString RBoxscoreCommander::TeamFoulTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::FoulCount,
                     "RBoxscoreCommander.TeamFoulTotal");
}

QString RBoxscoreCommander::TeamSteelTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::SteelCount,
                     "RBoxscoreCommander.TeamSteelTotal");
}

QString RBoxscoreCommander::TeamTurnOverTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::TurnOverCount,
                     "RBoxscoreCommander.TeamTurnOverTotal");
}

QString RBoxscoreCommander::TeamBlockShotTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::BlockShotCount,
                     "RBoxscoreCommander.TeamBlockShotTotal");
}

QString RBoxscoreCommander::TeamPointsTotal(int t) const
{
    return TeamCount(TheGame().Team(t), &Player::TotalScore,
                     "RBoxscoreCommander.TeamPointsTotal");
}

// Shades the odd slots and the totals row of both tables, in page centimetres without the matrix.
// Slot 3 of the first table is stripe 1: 0.4 + 1.8 + 1.2 = 3.4, the top of its matrix row.
void RBoxscoreCommander::DrawRowStripes(PrintEngine& engine)
{
    // Just short of the last column's right edge, 19 cells of 1.03 = 19.57.
    constexpr float stripeRight = 19.56f;
    // Three rows of 0.6 lie above the first slot.
    constexpr float slotsTop = 1.8f;
    constexpr float slotHeight = 0.6f;
    for (float tableTop : TableOffsetY) {
        for (int stripe = 0; stripe < RosterSize / 2; ++stripe) {
            const float top = tableTop + slotsTop + 2 * slotHeight * stripe;
            engine.drawBackColorBox(0, top, stripeRight, top + slotHeight);
        }
        const float totalsTop = tableTop + slotsTop + RosterSize * slotHeight;
        engine.drawBackColorBox(0, totalsTop, stripeRight, totalsTop + TotalsRows * slotHeight);
    }
}
