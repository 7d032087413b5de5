/*
 * Draws both team blocks: the players with their figures, time-outs, entry marks, personal fouls,
 * coaches and the team fouls beside them. DrawTeamBlock goes through the teams and, before each
 * part, sets the engine's matrix that the part's cell numbers refer to, so a part can't be called
 * without that step. Rows are shared by the left and right parts: player slot k is row k + 3 in
 * both, and rows 22 and 23 belong to the coaches. Figures come from the players, while entry
 * periods and the order of fouls come from the journal.
 */
#include "reports/scoresheetcommander.h"

#include "model/game.h"
#include "print/printengine.h"
#include "util/ui/colourcode.h"

#include <algorithm>

namespace {

constexpr int LineWidth = 2;
// A fouled-out row is red at five fouls, whatever the game's limit says.
constexpr int RedRowFouls = 5;

// One figure of the player table: its matrix column, its heading and the Player member that
// supplies the number. Headings and player rows both walk the same table, so a column moved there
// moves in both.
struct StatisticColumn {
    int column;
    const char* code;
    int (Player::*counter)() const;
};

// "T0" is written with the digit zero.
constexpr StatisticColumn StatisticColumns[] = {
    {7, "2S", &Player::TwoPointShotTCount},  {8, "2P", &Player::TwoPointShotScore},
    {9, "3S", &Player::TreePointShotTCount}, {10, "3P", &Player::TreePointShotScore},
    {11, "FS", &Player::FreeThrowTCount},    {12, "FT", &Player::FreeThrowScore},
    {13, "TS", &Player::TotalScore},         {14, "OR", &Player::OffReboundCount},
    {15, "DR", &Player::DefReboundCount},    {16, "AS", &Player::AssistCount},
    {17, "ST", &Player::SteelCount},         {18, "T0", &Player::TurnOverCount},
    {19, "BS", &Player::BlockShotCount},     {20, "PF", &Player::FoulCount},
};

} // namespace

// The offset is set once per team; the three matrices are then measured from the block's corner.
// Left and right part have 23 rows of the same height, which keeps a player's figures and fouls on
// one line.
void RScoreSheetCommander::DrawTeamBlock(PrintEngine& engine, float x, float y, float leftCellWidth,
                                         float rightCellWidth, float foulGap, float foulCellWidth, float rowHeight,
                                         float blockSpacing)
{
    for (int t = 0; t < 2; ++t) {
        // With the sizes ExecuteCommand passes, team B starts at 3.25 + 0.8 + 23 × 0.4 - 0.35 =
        // 12.9. The stripes in DrawSheetBackground are fixed numbers that count on this result.
        engine.SetOffset(x, t == 0 ? y : y + blockSpacing + 23 * rowHeight - 0.35f);
        engine.DrawBoxXYWH(0, 0, 7 * rightCellWidth + 20 * leftCellWidth, 23 * rowHeight);

        engine.SetFont(style_.lblCaption);
        engine.SetMatrix(0, 0, 20 * leftCellWidth, 23 * rowHeight, 20, 23);
        DrawPlayerTable(engine, t);

        engine.SetFont(style_.lblCaption);
        engine.SetMatrix(20 * leftCellWidth, 0, 7 * rightCellWidth, 23 * rowHeight, 7, 23);
        DrawTimeOutsAndEntries(engine, t);

        // Starts at 11.5 + 0.15 = 11.65 and is 0.8 wide, so it ends at 12.45, short of the running
        // score at 12.6.
        engine.SetMatrix(7 * rightCellWidth + 20 * leftCellWidth + foulGap, 0, 2 * foulCellWidth, 16 * rowHeight, 2,
                         16);
        // This part sets no font of its own: its period headings and box numbers use lblValue, the
        // last one set by the player rows of DrawTimeOutsAndEntries.
        DrawTeamFouls(engine, t);
    }
}

// The left part: heading, player rows with their figures, coaches.
void RScoreSheetCommander::DrawPlayerTable(PrintEngine& engine, int teamIndex)
{
    const Game& game = CurrentReportGame();
    const Team& team = game.Team(teamIndex);
    engine.DrawMatrixText(1, 1, 4, 1, QStringLiteral("チーム") + team.TeamWideChar() + QStringLiteral("："),
                          AlignmentCode::MiddleLeft);
    engine.DrawMatrixText(5, 1, 16, 2, team.Name(), AlignmentCode::MiddleLeft, {}, &style_.lblTeamName);
    engine.DrawMatrixBoxText(1, 3, 9, 1, QStringLiteral("   選手指名"), AlignmentCode::MiddleLeft);

    engine.SetFont(style_.lblCaptionSmall);
    for (const StatisticColumn& column : StatisticColumns)
        engine.DrawMatrixBoxText(float(column.column), 3, 1, 1, QLatin1String(column.code),
                                 AlignmentCode::MiddleCenter);

    engine.SetFont(style_.lblValue);
    for (int k = 1; k <= RosterSize; ++k) {
        const Player& player = team.Player(k);
        // Rows 1 to 3 are headings, so slots 1 to 18 fill rows 4 to 21.
        const float row = float(k + 3);
        const QString name = player.Name() + (player.IsCaptain() ? QStringLiteral("(C)") : QString());
        auto drawFigures = [&](PrintColor color) {
            engine.DrawMatrixBoxText(2, row, 8, 1, name, AlignmentCode::MiddleLeft, color,
                                     &style_.lblValueProportional);
            for (const StatisticColumn& column : StatisticColumns) {
                // An unregistered slot keeps its boxes but shows no figures, not even zeros.
                const QString value = player.IsRegisted() ? QString::number((player.*column.counter)()) : QString();
                engine.DrawMatrixBoxText(float(column.column), row, 1, 1, value, AlignmentCode::MiddleRight, color);
            }
        };
        engine.DrawMatrixBoxText(1, row, 1, 1, QString::number(k), AlignmentCode::MiddleCenter);
        drawFigures({});
        // The name and figures are drawn a second time in the same cells, so the red lies on top
        // of the first drawing; the slot number keeps its colour.
        if (player.FoulCount() == RedRowFouls)
            drawFigures(ColourCode::Red);
    }

    engine.SetFont(style_.lblCaption);
    const Player* coaches[2] = {&team.Coach(), &team.ACoach()};
    const char16_t* captions[2] = {u"H コーチ：", u"Ａ コーチ："};
    for (int i = 0; i < 2; ++i) {
        const float row = float(22 + i);
        engine.DrawMatrixBox(1, row, 20, 1);
        engine.DrawMatrixText(1, row, 4, 1, QString::fromUtf16(captions[i]), AlignmentCode::MiddleCenter);
        engine.DrawMatrixText(1, row, 15, 1, coaches[i]->Name(), AlignmentCode::MiddleCenter);
    }
}

// The right part: time-outs, numbers, entry marks, foul boxes, signature.
void RScoreSheetCommander::DrawTimeOutsAndEntries(PrintEngine& engine, int teamIndex)
{
    const Game& game = CurrentReportGame();
    const Team& team = game.Team(teamIndex);
    engine.DrawMatrixText(1, 1, 7, 1, QStringLiteral("タイムアウト Time out"), AlignmentCode::MiddleCenter);
    for (int s = 1; s <= TimeOutSlotCount; ++s) {
        const float column = float(s);
        engine.DrawMatrixBox(column, 2, 1, 1);
        // TimeOutted gives the period in which the slot was used, 0 when it was not. A used slot
        // shows the elapsed time in that period's colour, an unused one is closed with a double
        // line.
        if (team.TimeOutted(s) != 0)
            engine.DrawMatrixBoxText(column, 2, 1, 1, QString::number(team.AnElapsedTime(s)),
                                     AlignmentCode::MiddleCenter, QuarterColor(team.TimeOutted(s)));
        else
            engine.DrawMatrixCenterDoubleLine(column, 2, 1, 0.95f, QuarterColor(QuarterCode::Practice));
    }
    engine.DrawMatrixBoxText(1, 3, 1, 1, QStringLiteral("No"), AlignmentCode::MiddleCenter);
    // Laid out leftwards from the next cell: such a span never breaks its
    // text, and centres it where the cell itself would. The stand-in face
    // is a hair wider than the cell.
    engine.DrawMatrixBox(2, 3, 1, 1);
    engine.DrawMatrixText(3, 3, -1, 1, QStringLiteral("Pl･In"), AlignmentCode::MiddleCenter, {},
                          &style_.lblCaptionXSmall);
    engine.DrawMatrixBoxText(3, 3, 5, 1, QStringLiteral("ファウル"), AlignmentCode::MiddleCenter);

    const int foulMax = game.Setting().PlayerFoulMax();
    for (int k = 1; k <= RosterSize; ++k) {
        const Player& player = team.Player(k);
        const float row = float(k + 3);
        engine.SetFont(style_.lblValue);
        engine.DrawMatrixBoxText(1, row, 1, 1, player.UniformNumberString(), AlignmentCode::MiddleCenter);
        if (player.FoulCount() == RedRowFouls)
            engine.DrawMatrixBoxText(1, row, 1, 1, player.UniformNumberString(), AlignmentCode::MiddleCenter, ColourCode::Red);
        engine.DrawMatrixBox(2, row, 1, 1);
        // A starter gets a circled cross without a look into the journal. Other registered players
        // get a bare cross in the colour of the period they first came in.
        if (player.IsStartingMember()) {
            engine.DrawMatrixText(2, row, 1, 1, QStringLiteral("×"), AlignmentCode::MiddleCenter);
            engine.DrawMatrixCircle(2, row, 1, 1, 0, {}, false);
        } else if (player.IsRegisted()) {
            // The journal is searched by team and uniform number, not by slot, so the number has
            // to identify the player within the team.
            const int first =
                game.Journal().FindFirstQuarter(teamIndex, player.UniformNumber(), TopicTypeCode::PlayIn);
            // A result outside the periods, such as when no entry is found, leaves the cell empty.
            if (first >= QuarterCode::First && first <= QuarterCode::ExtraSecond)
                engine.DrawMatrixText(2, row, 1, 1, QStringLiteral("×"), AlignmentCode::MiddleCenter,
                                      QuarterColor(first));
        }
        // The five empty boxes go first so that the codes and period frames drawn by
        // DrawPlayerFouls lie over them.
        for (int column = 3; column <= 7; ++column)
            engine.DrawMatrixBox(float(column), row, 1, 1);
        // Without this check an unregistered slot, having no fouls, would get the closing line
        // through its boxes. The 2 is the column before the first box, because fouls are counted
        // from 1 and the first lands in column 3.
        if (player.IsRegisted())
            DrawPlayerFouls(engine, teamIndex, 2, 3, k, player, foulMax);
    }

    engine.DrawMatrixText(1, 22, 4, 1, QStringLiteral("サイン："), AlignmentCode::MiddleLeft, {},
                          &style_.lblCaption);
    const Player* coaches[2] = {&team.Coach(), &team.ACoach()};
    for (int i = 0; i < 2; ++i) {
        for (int column = 5; column <= 7; ++column)
            engine.DrawMatrixBox(float(column), float(22 + i), 1, 1);
        // Three boxes for a coach, with column 4 as the one before the first, so the codes go to
        // columns 5 to 7.
        DrawPlayerFouls(engine, teamIndex, 4, 22, i, *coaches[i], 3);
    }
}

// Beside the block: four periods of numbered boxes, crossed up to the count.
void RScoreSheetCommander::DrawTeamFouls(PrintEngine& engine, int teamIndex)
{
    const Game& game = CurrentReportGame();
    const Team& team = game.Team(teamIndex);
    engine.DrawMatrixBoxText(1, 1, 2, 2, QStringLiteral("チーム\r\nファウル"), AlignmentCode::MiddleCenter, {},
                             &style_.lblCaptionXSmall);
    const int limit = game.Setting().TeamFoulMax();
    // The layout is known for limits of 5 and 7 only; with another one just the heading box
    // appears.
    if (limit != 5 && limit != 7)
        return;
    // With a limit of 5, four boxes take rows 6 to 9 under the heading at 4, and the lower pair
    // has its heading at 11 and boxes in rows 13 to 16. With 7, the boxes take rows 6 to 12 and 16
    // to 22, running past the matrix's 16 rows but staying within the block's height of 23.
    const int boxes = limit == 5 ? 4 : 7;
    for (int p = 1; p <= 4; ++p) {
        // Periods 1 and 2 stand side by side on top, 3 and 4 below them.
        const float column = p % 2 == 1 ? 1 : 2;
        const int heading = p <= 2 ? 4 : (limit == 5 ? 11 : 14);
        const int count = p <= 3 ? team.QuarterFoulCount(p) : team.OrOver4QuarterFoulCount();
        engine.DrawMatrixBox(column, float(heading), 1, 2);
        engine.DrawMatrixText(column, float(heading), 1, 1, QString::number(p) + QLatin1Char('P'),
                              AlignmentCode::BottomCenter);
        engine.DrawMatrixText(column, float(heading + 1), 1, 1, QStringLiteral("ピリオド"), AlignmentCode::TopCenter,
                              {}, &style_.lblCaptionXXSmall);
        for (int n = 1; n <= boxes; ++n) {
            const float row = float(heading + 1 + n);
            engine.DrawMatrixBoxText(column, row, 1, 1, QString::number(n), AlignmentCode::MiddleCenter);
            // A count above the number of boxes crosses them all and shows no more.
            if (count >= n)
                engine.DrawMatrixCross(column, row, 1, 1, QuarterColor(p));
        }
    }
}

// The person's foul codes in journal order, period by period, in the
// period's colour; periods 1 to 3 framed. Boxes left over get "F", "D" or a line.
void RScoreSheetCommander::DrawPlayerFouls(PrintEngine& engine, int teamIndex, int firstColumn, int row,
                                           int rowOffset, const Player& person, int boxes)
{
    const Game& game = CurrentReportGame();
    const ::Journal& journal = game.Journal();
    const float r = float(row + rowOffset);
    // Counts the person's fouls through all periods. FoulType is asked by this number, so the
    // journal's nth foul of the person is paired with the nth stored code.
    int j = 0;
    QString lastCode;
    for (int p = QuarterCode::First; p <= QuarterCode::ExtraSecond; ++p) {
        const quint32 color = QuarterColor(p);
        const bool framed = p <= QuarterCode::Third;
        bool drawnInPeriod = false;
        int index = 0;
        for (;;) {
            // Each search starts one past the last hit; -1 means the period has no more fouls.
            index = journal.Find(teamIndex, p, person.UniformNumber(), TopicTypeCode::Foul, index + 1);
            if (index == -1)
                break;
            ++j;
            lastCode = person.FoulType(j);
            // A code past the boxes given would land outside the block.
            if (j > boxes)
                continue;
            drawnInPeriod = true;
            const float c = float(firstColumn + j);
            if (lastCode.size() == 1) {
                engine.DrawMatrixText(c, r, 1, 1, lastCode, AlignmentCode::MiddleCenter, color);
            } else {
                // A longer code shows its first character at normal size and its last one small at
                // the lower right; characters in between would not appear.
                engine.DrawMatrixText(c, r, 0.55f, 1, lastCode.left(1), AlignmentCode::MiddleRight, color);
                engine.DrawMatrixText(c + 0.5f, r + 0.45f, 0.5f, 1, lastCode.right(1), AlignmentCode::TopLeft, color,
                                      &style_.lblValueXSmall);
            }
            if (framed) {
                engine.DrawMatrixBorder(c, r, 1, 1, BorderSide::Bottom, color, LineWidth);
                engine.DrawMatrixBorder(c, r, 1, 1, BorderSide::Top, color, LineWidth);
            }
        }
        // Closes the period's frame on the right of its last drawn foul. The minimum holds the
        // line at the last box when the period's fouls ran past it.
        if (framed && drawnInPeriod)
            engine.DrawMatrixBorder(float(firstColumn + std::min(j, boxes)), r, 1, 1, BorderSide::Right, color,
                                    LineWidth);
    }
    if (j >= boxes)
        return;
    // A last code of "F" wins over the thrown-out flag, so the boxes left get "F" when both apply.
    // With two fouls in a player's five boxes, columns 5 to 7 are filled.
    if (lastCode == QLatin1String("F") || person.IsThownOut()) {
        const QString fill = lastCode == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("D");
        for (int c = firstColumn + j + 1; c <= firstColumn + boxes; ++c)
            engine.DrawMatrixText(float(c), r, 1, 1, fill, AlignmentCode::MiddleCenter, ColourCode::Black);
        return;
    }
    // Closes the unused boxes with one line: after two fouls of five it starts in column 5 and
    // spans 3 cells, and without any foul it runs through all boxes.
    engine.DrawMatrixCenterLine(float(firstColumn + j + 1), r, float(boxes - j), 1, ColourCode::Black, LineWidth);
}
