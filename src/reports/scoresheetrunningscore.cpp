/*
 * Draws the running score, three groups of numbered rows where a team's shots are marked at the
 * total they reach, and the legend. DrawRunningScore stores the geometry first, since the position
 * helpers compute from those fields, then draws bands, frame and empty grid, and last the marks
 * from the journal. A total is turned into a group and row, and these into a rectangle measured
 * from the grid's first row, so the engine's offset must point there while cells are drawn.
 */
#include "reports/scoresheetcommander.h"

#include "model/game.h"
#include "print/printengine.h"
#include "util/ui/colourcode.h"

namespace {

constexpr int LineWidth = 2;
constexpr float FreeThrowDotInset = 0.05f;
constexpr float FinishInset = 0.03f;
// RunningScoreWidth and DrawRunningScoreBands have the three groups written into their numbers and
// must change with this.
constexpr int Groups = 3;

// Points of a made shot; 0 for every other entry.
int ShotPoints(int topicType)
{
    switch (topicType) {
    case TopicTypeCode::TwoPointShot: return 2;
    case TopicTypeCode::TreePointShot: return 3;
    case TopicTypeCode::FreeThrow: return 1;
    default: return 0;
    }
}

} // namespace

// RunningScorePosition divides by rowsPerGroup, so it must be above 0 and set before a total is
// placed.
void RScoreSheetCommander::SetRunningScoreGeometry(float cellWidth, float cellHeight, float groupGap,
                                                   int rowsPerGroup)
{
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    groupGap_ = groupGap;
    rowsPerGroup_ = rowsPerGroup;
}

int RScoreSheetCommander::RunningScoreCapacity() const
{
    return rowsPerGroup_ * Groups;
}

// Twelve cells are three groups of two teams with two columns each, and the gaps lie between the
// groups: 12 × 0.55 + 2 × 0.2 = 7.0.
float RScoreSheetCommander::RunningScoreWidth() const
{
    return 12 * cellWidth_ + 2 * groupGap_;
}

// The two extra rows hold the title and the team letters: 62 × 0.4 = 24.8.
float RScoreSheetCommander::RunningScoreHeight() const
{
    return cellHeight_ * float(rowsPerGroup_ + 2);
}

// Team A has its numbers on the right and team B on the left, so the two number columns of a group
// stand side by side with the marks outside.
int RScoreSheetCommander::ScoreNumberColumn(int teamIndex)
{
    return teamIndex == 0 ? 2 : 1;
}

int RScoreSheetCommander::PlayerNumberColumn(int teamIndex)
{
    return teamIndex == 0 ? 1 : 2;
}

// A total of 0 gives group 1, row 0: the heading row.
RScoreSheetCommander::ScorePosition RScoreSheetCommander::RunningScorePosition(int total) const
{
    // Taking 1 off first keeps a group's last row in that group: with 60 rows, 60 gives group 1,
    // row 60 and 61 gives group 2, row 1. For 0, integer division cuts -1 / 60 to 0 and leaves the
    // remainder -1, hence row 0.
    return {(total - 1) / rowsPerGroup_ + 1, (total - 1) % rowsPerGroup_ + 1};
}

// Group, column and row count from 1, the team index from 0. Group 2, team B, column 1 starts at 4
// × 0.55 + 0.2 + 2 × 0.55 = 3.5.
PrintRect RScoreSheetCommander::RunningScoreRect(int group, int teamIndex, float column, float row, float columns,
                                                 float rows, float inset) const
{
    PrintRect rect;
    rect.Left = (4 * cellWidth_ + groupGap_) * float(group - 1) + 2 * cellWidth_ * float(teamIndex)
              + cellWidth_ * (column - 1);
    // The inset lowers the top edge only; the bottom stays on the grid.
    rect.Top = cellHeight_ * (row - 1) + inset;
    rect.Right = rect.Left + cellWidth_ * columns;
    rect.Bottom = cellHeight_ * (row - 1) + cellHeight_ * rows;
    return rect;
}

PrintRect RScoreSheetCommander::RunningScoreCellRect(int teamIndex, int column, int total, float inset) const
{
    const ScorePosition at = RunningScorePosition(total);
    return RunningScoreRect(at.group, teamIndex, float(column), float(at.row), 1, 1, inset);
}

bool RScoreSheetCommander::IsOverRunningScore(int total) const
{
    return total > RunningScoreCapacity();
}

void RScoreSheetCommander::DrawRunningScore(PrintEngine& engine, float x, float y, float cellWidth, float groupGap,
                                            float cellHeight, int rowsPerGroup)
{
    const Game& game = CurrentReportGame();
    SetRunningScoreGeometry(cellWidth, cellHeight, groupGap, rowsPerGroup);
    engine.SetOffset(x, y);
    engine.SetFont(style_.lblCaption);
    // The bands are measured from the outer corner, so they are drawn before the offset moves down
    // to row 1, and first so that the grid and numbers go over them.
    DrawRunningScoreBands(engine);
    engine.DrawBoxXYWH(0, 0, RunningScoreWidth(), RunningScoreHeight());
    engine.DrawBoxTextXYWH(0, 0, RunningScoreWidth(), cellHeight, QStringLiteral("ランニング・スコア"),
                           AlignmentCode::MiddleCenter);
    // Row 1 of the grid starts here; its heading row lies just above.
    engine.SetOffset(x, y + 2 * cellHeight);

    for (int t = 0; t < 2; ++t) {
        engine.SetFont(style_.lblCaption);
        const QString letter = game.Team(t).TeamWideChar();
        for (int g = 1; g <= Groups; ++g)
            engine.DrawBoxTextRect(RunningScoreRect(g, t, 1, 0, 2, 1, 0), letter, AlignmentCode::MiddleCenter);
        engine.SetFont(style_.lblCaptionSmall);
        for (int n = 1; n <= RunningScoreCapacity(); ++n) {
            engine.DrawBoxRect(RunningScoreCellRect(t, 1, n, 0));
            engine.DrawBoxRect(RunningScoreCellRect(t, 2, n, 0));
            engine.DrawTextRect(RunningScoreCellRect(t, ScoreNumberColumn(t), n, 0), QString::number(n),
                                AlignmentCode::MiddleCenter);
        }
    }

    engine.SetFont(style_.lblValue);
    for (int t = 0; t < 2; ++t)
        DrawRunningScoreMarks(engine, t);
}

// Each made shot at the total it reaches, each period's end, and the finish.
// Every period is ruled off, played or not.
void RScoreSheetCommander::DrawRunningScoreMarks(PrintEngine& engine, int teamIndex)
{
    const Game& game = CurrentReportGame();
    const ::Journal& journal = game.Journal();
    const int t = teamIndex;
    // Counted up from the journal's shots and carried through the periods: shots of 2, 3 and 1
    // mark 2, 5 and 6, and the numbers jumped over stay unmarked.
    int total = 0;
    for (int p = QuarterCode::First; p <= QuarterCode::ExtraSecond; ++p) {
        engine.SetForeColor(QuarterColor(p));
        const int count = journal.TopicCount(p);
        for (int i = 1; i <= count; ++i) {
            const JournalTopic& topic = journal.Topic(p, i);
            if (topic.TeamIndex() != t)
                continue;
            const int points = ShotPoints(topic.TopicType());
            if (points == 0)
                continue;
            total += points;
            // Past the last number the team's running score simply ends.
            if (IsOverRunningScore(total))
                return;
            const PrintRect mark = RunningScoreCellRect(t, PlayerNumberColumn(t), total, 0);
            const PrintRect number = RunningScoreCellRect(t, ScoreNumberColumn(t), total, 0);
            engine.DrawTextRect(mark, QString::number(topic.PlayerUniformNumber()), AlignmentCode::MiddleCenter);
            switch (topic.TopicType()) {
            case TopicTypeCode::TwoPointShot:
                engine.DrawBorderRect(number, BorderSide::BottomLeftToTopRight);
                break;
            case TopicTypeCode::TreePointShot:
                engine.DrawBorderRect(number, BorderSide::BottomLeftToTopRight);
                engine.DrawCircleRect(mark, 0, {}, false);
                break;
            // Only a free throw gets here, because entries worth no points were skipped above.
            default:
                engine.DrawCircleRect(number, FreeThrowDotInset, {}, true);
                break;
            }
        }
        // A period without points is ruled off at the same total as the one before, over its marks
        // and in its own colour.
        engine.DrawCircleRect(RunningScoreCellRect(t, ScoreNumberColumn(t), total, 0), 0, {}, false);
        engine.DrawBorderRect(RunningScoreCellRect(t, 1, total, 0), BorderSide::Bottom, {}, LineWidth);
        engine.DrawBorderRect(RunningScoreCellRect(t, 2, total, 0), BorderSide::Bottom, {}, LineWidth);
    }

    // At exactly 180 every number is used, and total + 1 would fall in a fourth group.
    if (total >= RunningScoreCapacity())
        return;
    // Set 0.03 into the next cell, this rule makes a double line with that of the last period.
    // After 75 points it lies in group 2, row 16.
    engine.DrawBorderRect(RunningScoreCellRect(t, 1, total + 1, FinishInset), BorderSide::Top, {}, LineWidth);
    engine.DrawBorderRect(RunningScoreCellRect(t, 2, total + 1, FinishInset), BorderSide::Top, {}, LineWidth);
    engine.SetForeColor(ColourCode::Black);
    const ScorePosition at = RunningScorePosition(total);
    // Strikes out the rest of the group: 75 is group 2, row 15, so the diagonal runs over the 45
    // rows from 16 to 60. The loop below then strikes group 3 as a whole.
    engine.DrawBorderRect(
        RunningScoreRect(at.group, t, 1, float(at.row + 1), 2, float(rowsPerGroup_ - at.row), FinishInset),
        BorderSide::TopLeftToBottomRight, {}, LineWidth);
    for (int g = at.group + 1; g <= Groups; ++g)
        engine.DrawBorderRect(RunningScoreRect(g, t, 1, 1, 2, float(rowsPerGroup_), 0),
                              BorderSide::TopLeftToBottomRight, {}, LineWidth);
}

// Under team B's number column of each group; fixed places.
void RScoreSheetCommander::DrawRunningScoreBands(PrintEngine& engine)
{
    // The numbers follow the geometry ExecuteCommand passes: cells 0.55 wide and gaps of 0.2 put
    // the columns at 1.1, 3.5 and 5.9, and the 60 rows run from 2 × 0.4 = 0.8 to 24.8. Other cell
    // sizes need other numbers here.
    engine.drawBackColorBox(1.1f, 0.8f, 1.65f, 24.8f);
    engine.drawBackColorBox(3.5f, 0.8f, 4.05f, 24.8f);
    engine.drawBackColorBox(5.9f, 0.8f, 6.45f, 24.8f);
}

void RScoreSheetCommander::DrawLegend(PrintEngine& engine, float x, float y, float width, float rowHeight)
{
    engine.SetFont(style_.lblCaption);
    engine.SetOffset(x, y);
    // The matrix is there for its cell size, 0.4 high; the 15 lines run on past its 11 rows. They
    // start at 23.9 - 1.5 = 22.4, just below the end of team B's block at 22.1.
    engine.SetMatrix(0, -1.5f, width, 11 * rowHeight, 12, 11);
    // "TO" here with the letter O; the team blocks head the column "T0".
    static const char16_t* const Lines[15][2] = {
        {u"2S・・・", u"２ポイントショット回数"},
        {u"2P・・・", u"２ポイントショット合計得点"},
        {u"3S・・・", u"３ポイントショット回数"},
        {u"3P・・・", u"３ポイント・ショット合計得点"},
        {u"FS・・・", u"フリースローショット回数"},
        {u"FT・・・", u"フリースロー合計得点"},
        {u"TS・・・", u"個人総得点"},
        {u"OR・・・", u"オフェンス・リバウンド獲得回数"},
        {u"DR・・・", u"デイフェンス・リバウンド獲得回数"},
        {u"AS・・・", u"アシスト成功回数"},
        {u"ST・・・", u"スティール成功回数"},
        {u"TO・・・", u"ターンオーバー回数"},
        {u"BS・・・", u"ブロック・ショット成功回数"},
        {u"PF・・・", u"パーソナルファウル回数"},
        {u"(C)・・・", u"選手氏名欄にある(C)はキャプテン"},
    };
    for (int row = 1; row <= 15; ++row)
        DrawLegendLine(engine, row, QString::fromUtf16(Lines[row - 1][0]), QString::fromUtf16(Lines[row - 1][1]));
}

void RScoreSheetCommander::DrawLegendLine(PrintEngine& engine, int row, const QString& code, const QString& text)
{
    engine.DrawMatrixText(1, float(row), 1, 1, code, AlignmentCode::MiddleLeft);
    engine.DrawMatrixText(2, float(row), 11, 1, text, AlignmentCode::MiddleLeft);
}
