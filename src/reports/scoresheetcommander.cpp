/*
 * Lays out the score sheet page and draws its upper part: title, stripes, game information and
 * period scores. ExecuteCommand needs Init to have set the game; it then runs the blocks in turn,
 * handing each its position and cell sizes. Each block sets its own offset on the shared print
 * engine, so whatever is placed in page coordinates has to come before the first block. The sizes
 * depend on each other across blocks. The mirror helpers let one loop draw both teams' headings.
 */
#include "reports/scoresheetcommander.h"

#include "model/game.h"
#include "print/printengine.h"
#include "util/errornumbers.h"
#include "util/errors.h"
#include "util/ui/colourcode.h"

namespace {


} // namespace

// Keeps only the address, so the game must stay alive until the run is over. A later call replaces
// it for the next run.
void RScoreSheetCommander::Init(const Game& game)
{
    game_ = &game;
}

// The drawing methods fetch the game through here, so a run without Init ends in the ObjectNotSet
// error instead of following a null pointer.
const Game& RScoreSheetCommander::CurrentReportGame() const
{
    if (!game_)
        throw KorvexError(ErrorNumber::ObjectNotSet, QStringLiteral("RScoreSheetCommander"),
                          QStringLiteral("スコアシートの試合が設定されていません。"));
    return *game_;
}

void RScoreSheetCommander::ExecuteCommand(PrintEngine& engine)
{
    // Called for its check alone: without a game the error comes before anything is drawn.
    CurrentReportGame();
    engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("SCORE SHEET"), AlignmentCode::MiddleCenter, {},
                        &style_.lblTitle);
    // The stripes come before the blocks so that text and lines go over them, and before the first
    // SetOffset because their coordinates are measured on the page.
    DrawSheetBackground(engine);
    DrawGameInfoBlock(engine, 0, 1.0f, 1.2f, 5.8f, 0.7f);
    DrawScoreBlock(engine, 7.0f, 1.0f, 4.8f, 3.0f, 2.1f);
    DrawTeamBlock(engine, 0, 3.25f, 0.4f, 0.5f, 0.15f, 0.4f, 0.4f, 0.8f);
    DrawRunningScore(engine, 12.6f, 3.25f, 0.55f, 0.2f, 0.4f, 60);
    DrawLegend(engine, 0, 23.9f, 12.4f, 0.4f);
}

quint32 RScoreSheetCommander::QuarterColor(int period)
{
    return period == QuarterCode::First || period == QuarterCode::Third ? ColourCode::Red : ColourCode::Black;
}

// Right is taken from the new left edge, so the width stays w. Left turns negative when the
// rectangle is wider than the strip: width 0.672, x 0.1 and w 4.7 give a left of -4.128 and a
// right of 0.572, still 0.1 in from the strip's end.
PrintRect RScoreSheetCommander::MirroredRect(bool mirror, float width, float x, float y, float w, float h)
{
    PrintRect rect;
    rect.Left = mirror ? width - x - w : x;
    rect.Top = y;
    rect.Right = rect.Left + w;
    rect.Bottom = y + h;
    return rect;
}

// Unmirrored, a code comes back untouched, even an unknown one; mirrored, an unknown code becomes
// TopLeft.
int RScoreSheetCommander::MirrorAlignment(bool mirror, int code)
{
    if (!mirror)
        return code;
    switch (code) {
    case AlignmentCode::TopLeft: return AlignmentCode::TopRight;
    case AlignmentCode::TopRight: return AlignmentCode::TopLeft;
    case AlignmentCode::MiddleLeft: return AlignmentCode::MiddleRight;
    case AlignmentCode::MiddleRight: return AlignmentCode::MiddleLeft;
    case AlignmentCode::BottomLeft: return AlignmentCode::BottomRight;
    case AlignmentCode::BottomRight: return AlignmentCode::BottomLeft;
    case AlignmentCode::TopCenter:
    case AlignmentCode::MiddleCenter:
    case AlignmentCode::BottomCenter: return code;
    default: return AlignmentCode::TopLeft;
    }
}

// Under the odd player rows of both team blocks.
void RScoreSheetCommander::DrawSheetBackground(PrintEngine& engine)
{
    // The numbers repeat the team block layout: 3.25 plus three rows of 0.4 is 4.45, the first
    // player row. A stripe is one row high and the step is two rows, so nine stripes cover player
    // rows 1, 3 and so on to 17. The width is 20 × 0.4 + 7 × 0.5 = 11.5.
    for (int k = 0; k <= 8; ++k)
        engine.drawBackColorBox(0, 4.45f + 0.8f * k, 11.5f, 4.85f + 0.8f * k);
    // Team B's block starts at 3.25 + 0.8 + 9.2 - 0.35 = 12.9, which puts its first player row at
    // 14.1.
    for (int k = 0; k <= 8; ++k)
        engine.drawBackColorBox(0, 14.1f + 0.8f * k, 11.5f, 14.5f + 0.8f * k);
}

void RScoreSheetCommander::DrawGameInfoBlock(PrintEngine& engine, float x, float y, float captionWidth,
                                             float valueWidth, float rowHeight)
{
    const Game& game = CurrentReportGame();
    engine.SetFont(style_.lblCaption);
    engine.SetOffset(x, y);

    struct Official {
        // Measured from the block's x. The first column's 15.4 is the score block's right edge,
        // 7.0 + 4.8 × 1.125 + 3.0; the second follows one OfficialWidth later.
        float left;
        const char16_t* caption;
        QString name;
    };
    struct InfoRow {
        const char16_t* caption; // null: the number row
        QString value;
        Official officials[2];
    };
    const InfoRow rows[3] = {
        {u"大会名", game.TournamentTitle(),
         {{15.4f, u"主審:", game.TournamentReferee()}, {17.5f, u"Aスコアラー:", game.TournamentAScorer()}}},
        {nullptr, game.TournamentDateTimeString(),
         {{15.4f, u"副審:", game.TournamentUmpire()}, {17.5f, u"タイムキーパー:", game.TournamentTimekeeper()}}},
        {u"場所", game.TournamentPlace(),
         {{15.4f, u"スコアラー:", game.TournamentScorer()},
          {17.5f, u"24秒オペレーター:", game.Tournament24Operator()}}},
    };
    constexpr float OfficialWidth = 2.1f;
    constexpr float NoWidth = 0.5f;

    for (int i = 0; i < 3; ++i) {
        const InfoRow& row = rows[i];
        const float top = rowHeight * float(i);
        if (row.caption) {
            engine.DrawBoxTextXYWH(0, top, captionWidth, rowHeight, QString::fromUtf16(row.caption),
                                   AlignmentCode::MiddleCenter);
        } else {
            engine.DrawBoxXYWH(0, top, captionWidth, rowHeight);
            engine.DrawTextXYWH(0, top, NoWidth, rowHeight, QStringLiteral("No"), AlignmentCode::MiddleCenter);
            engine.DrawTextXYWH(NoWidth, top, captionWidth - NoWidth, rowHeight, game.TournamentNo(),
                                AlignmentCode::MiddleCenter, {}, &style_.lblValueProportional);
        }
        engine.DrawBoxTextXYWH(captionWidth, top, valueWidth, rowHeight, row.value, AlignmentCode::MiddleLeft, {},
                               &style_.lblValueProportional);
        for (const Official& official : row.officials) {
            // Caption and name share one box: the small caption sits in the top left corner, the
            // name on the middle line.
            engine.DrawBoxTextXYWH(official.left, top, OfficialWidth, rowHeight, QString::fromUtf16(official.caption),
                                   AlignmentCode::TopLeft, {}, &style_.lblCaptionXSmall);
            engine.DrawBoxTextXYWH(official.left, top, OfficialWidth, rowHeight, official.name,
                                   AlignmentCode::MiddleLeft, {}, &style_.lblValueProportional);
        }
    }
}

void RScoreSheetCommander::DrawScoreBlock(PrintEngine& engine, float x, float y, float scoreLeft, float scoreWidth,
                                          float height)
{
    const Game& game = CurrentReportGame();
    engine.SetOffset(x, y);
    engine.DrawBoxXYWH(0, 0, scoreLeft * 1.125f + scoreWidth, height);
    engine.SetMatrix(scoreLeft, 0, scoreWidth, height, 5, 5);
    engine.DrawMatrixPicture(-2.05f, 1, 1, 5, style_.picLeftParen);
    engine.DrawMatrixPicture(0.75f, 1, 1, 5, style_.picRightParen);
    engine.SetFont(style_.lblValue);

    // Row 5 holds both overtimes together.
    auto periodScore = [](const Team& team, int row) {
        return row <= 4 ? team.QuarterScore(row) : team.ExtraQuarterTotalScore();
    };
    for (int p = 1; p <= 5; ++p) {
        engine.SetForeColor(ColourCode::Black);
        const float row = float(p);
        engine.DrawMatrixText(3, row, -6.5f, 1, QStringLiteral("-"), AlignmentCode::MiddleCenter, {},
                              &style_.lblCaption);
        engine.DrawMatrixText(2, row, -2.5f, 1, QString::number(periodScore(game.Team(0), p)),
                              AlignmentCode::MiddleRight);
        engine.DrawMatrixText(4, row, -3.0f, 1, QString::number(periodScore(game.Team(1), p)) + QLatin1Char(' '),
                              AlignmentCode::MiddleRight);
    }

    engine.SetFont(style_.lblCaption);
    // Only team B's mirrored rectangles use this width. Its strip starts 7.8 into the block, so
    // their right edge falls at 7.8 + 0.572 = 8.372, just inside the frame's 8.4.
    const float strip = scoreLeft * 0.14f;
    for (int t = 0; t < 2; ++t) {
        const Team& team = game.Team(t);
        const bool mirror = t == 1;
        engine.SetOffset(t == 0 ? x : x + scoreLeft + scoreWidth, y);
        const int align = MirrorAlignment(mirror, AlignmentCode::MiddleLeft);
        engine.DrawTextRect(MirroredRect(mirror, strip, 0.1f, 0.1f, scoreLeft - 0.1f, 0.3f),
                            QStringLiteral("チーム") + team.TeamWideChar(), align);
        engine.DrawTextRect(MirroredRect(mirror, strip, 0.1f, 0.4f, scoreLeft - 0.1f, height - 1.0f), team.Name(),
                            align, {}, &style_.lblTeamName);
        engine.DrawTextRect(MirroredRect(mirror, strip, 0.1f, height - 0.6f, 0.9f, 0.6f), QStringLiteral("得点"),
                            align);
        engine.DrawTextRect(MirroredRect(mirror, strip, 1.0f, height - 0.6f, scoreLeft - 1.0f, 0.6f),
                            QString::number(team.TotalScore()), align, {}, &style_.lblTeamScore);
    }
}
