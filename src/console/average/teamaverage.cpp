/*
 * Shows two teams' figures side by side around a column of captions, with the points per period in
 * a grid below. The constructor builds labels, frames and grid from the Rows table but leaves the
 * figures blank until FillAll or a single figure's method runs. Each such method sums a player
 * figure over one team's roster, formats the sum and hands it to Show, which picks the label by
 * team and index. TeamScore fills the grid instead, straight from the team's own scores. Figures
 * are read from the game at each call and nothing here follows its changes, so the caller has to
 * refresh the page.
 */
#include "console/average/teamaverage.h"

#include "console/shared/consolelayout.h"
#include "model/game.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "reports/rostersums.h"

#include <QFrame>
#include <QLabel>

namespace {

// The rows from the top: the index the five arrays share, and its caption.
struct AverageRow {
    // In twips, like the other layout figures here.
    int top;
    // Place in the label and frame arrays, not the position on screen: the second row from the top
    // has index 8.
    int k;
    const char* caption;
};

// Listed in screen order, 480 twips apart, which leaves 105 between labels 375 high. The indices
// must stay a permutation of 0 to 10: a repeated one would overwrite a label pointer and leave
// another entry unset. The last row ends at 4920 + 375 = 5295, above the grid at 5520.
constexpr std::array<AverageRow, TeamAverage::RowCount> Rows = {{
    {120, 0, "フィールドゴール"},
    {600, 8, "2ポイントシュート"},
    {1080, 1, "３ポイントシュート"},
    {1560, 2, "フリースロー"},
    {2040, 9, "オフェンスリバウンド"},
    {2520, 10, "ディフェンスリバウンド"},
    {3000, 3, "トータルリバウンド"},
    {3480, 4, "アシスト"},
    {3960, 5, "スティール"},
    {4440, 6, "ターンオーバー"},
    {4920, 7, "ブロックショット"},
}};

// Must agree with the index column of Rows. If the two drift apart, a figure appears beside
// another row's caption.
enum RowIndex { FieldGoalRow = 0, ThreePointRow = 1, FreeThrowRow = 2, TotalReboundRow = 3, AssistRow = 4,
                SteelRow = 5, TurnOverRow = 6, BlockShotRow = 7, TwoPointRow = 8, OffenceReboundRow = 9,
                DefenceReboundRow = 10 };

constexpr int LabelHeight = 375;
// The three columns keep the same 105 twip gap: 360 + 3015 = 3375 against 3480, then 3480 + 3255 =
// 6735 against 6840.
constexpr int TeamALeft = 360;
constexpr int AverageLeft = 3480;
constexpr int TeamBLeft = 6840;
constexpr int TeamWidth = 3015;
constexpr int AverageWidth = 3255;

constexpr int ScoreCols = 8;
constexpr int ScoreColWidth = 1000;
constexpr int ScoreRowHeight = 285;
// FillScoreRow relies on this order: columns 1 to 6 carry the number of their period and column 7
// the total.
constexpr const char* ScoreHeaders[ScoreCols] = {"チーム", "1Q", "2Q", "3Q", "4Q", "OT", "2OT", "TOTAL"};

// The caption flag selects both the font variant and the background, so captions and figures
// differ in nothing else but their text and width.
QLabel* FigureLabel(QWidget* parent, const QString& name, int left, int top, int width, bool caption)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left, top, width, LabelHeight));
    label->setFont(ConsoleFont(15.75, caption));
    label->setAlignment(Qt::AlignCenter);
    SetBackColour(label, caption ? ColourCode::ButtonFace : ColourCode::White);
    return label;
}

// Made and Attempts are separate template parameters because callers mix free functions with
// pointers to Player members, as TwoPointA does.
template <class Made, class Attempts>
QString ShootingOf(const Team& team, Made made, Attempts attempts, const char* source)
{
    const int attempted = RosterSum(team, attempts, source);
    const int scored = RosterSum(team, made, source);
    return ComparisonShootingText(scored, attempted);
}

template <class Figure>
QString CountOf(const Team& team, Figure figure, const char* source)
{
    return QString::number(RosterSum16(team, figure, source));
}

} // namespace

// With no attempts the made count is ignored and no percentage is worked out, which avoids a share
// of zero. That text also has spaces around its dash, unlike the normal form, where 7 of 14 begins
// "7-14".
QString ComparisonShootingText(int made, int attempts)
{
    if (attempts == 0)
        return QStringLiteral("0 - 0  (0%)");
    // The last per cent sign has no digit after it, so arg leaves it as a literal character.
    return QStringLiteral("%1-%2  (%3%)").arg(made).arg(attempts).arg(ShotPercent(made, attempts));
}

TeamAverage::TeamAverage(const Game& game, QWidget* parent)
    : QWidget(parent)
    , game_(game)
{
    resize(TwipsSize(10275, 6615));
    for (const AverageRow& row : Rows) {
        const int k = row.k;
        lblTeamA_[k] = FigureLabel(this, IndexedName("lblTeamA", k), TeamALeft, row.top, TeamWidth, false);
        // The frame copies its label's geometry, so the label has to be created first.
        Shape2_[k] = ShapeFrame(this, IndexedName("Shape2", k), lblTeamA_[k]->geometry(), ColourCode::Red);
        lblAverage_[k] = FigureLabel(this, IndexedName("lblAverage", k), AverageLeft, row.top, AverageWidth, true);
        lblAverage_[k]->setText(QString::fromUtf8(row.caption));
        Shape1_[k] = ShapeFrame(this, IndexedName("Shape1", k), lblAverage_[k]->geometry(), 0x000000);
        lblTeamB_[k] = FigureLabel(this, IndexedName("lblTeamB", k), TeamBLeft, row.top, TeamWidth, false);
        Shape3_[k] = ShapeFrame(this, IndexedName("Shape3", k), lblTeamB_[k]->geometry(), ColourCode::Blue);
    }
    MSFlexGrid1_ = new FlexGrid(this);
    MSFlexGrid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_->setFont(ConsoleFont(12));
    // One heading row and a row for each team. The size must be set before InitScoreGrid, which
    // loops over these rows and writes to every column.
    MSFlexGrid1_->SetRows(3);
    MSFlexGrid1_->SetCols(ScoreCols);
    MSFlexGrid1_->SetFixedRows(1);
    MSFlexGrid1_->SetFixedCols(1);
    MSFlexGrid1_->Move(360, 5520, 7995, 890);
    InitScoreGrid();
}

void TeamAverage::InitScoreGrid()
{
    FlexGrid& grid = *MSFlexGrid1_;
    for (int col = 0; col < ScoreCols; ++col)
        grid.SetColWidth(col, ScoreColWidth);
    grid.SetHeight(890);
    // The three rows fill the grid's height and the columns run to its edge,
    // so the whole score shows without scroll bars.
    grid.SetRowHeight(-1, ScoreRowHeight);
    grid.SetScrollBars(FlexScrollBars::None);
    for (int col = 0; col < ScoreCols; ++col)
        grid.SetTextMatrix(0, col, QString::fromUtf8(ScoreHeaders[col]));
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < ScoreCols; ++col) {
            // Alignment applies to the current cell, so each cell is made current in turn.
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetCellAlignment(FlexAlign::CenterCenter);
        }
    // The loop leaves the last cell current; go back to the first one outside the fixed row and
    // column.
    grid.SetRow(1);
    grid.SetCol(1);
}

// Team 0 goes to the left column and any other value to the right. The index is a RowIndex value,
// not a screen position.
void TeamAverage::Show(int team, int k, const QString& text)
{
    (team == 0 ? lblTeamA_ : lblTeamB_).at(k)->setText(text);
}

void TeamAverage::FieldGoalsA()
{
    Show(0, FieldGoalRow, ShootingOf(game_.Team(0), FieldGoalsMade, FieldGoalAttempts, "TeamAverage.FieldGoalsA"));
}
void TeamAverage::FieldGoalsB()
{
    Show(1, FieldGoalRow, ShootingOf(game_.Team(1), FieldGoalsMade, FieldGoalAttempts, "TeamAverage.FieldGoalsB"));
}
void TeamAverage::TwoPointA()
{
    Show(0, TwoPointRow, ShootingOf(game_.Team(0), TwoPointsMade, &Player::TwoPointShotTCount, "TeamAverage.TwoPointA"));
}
void TeamAverage::TwoPointB()
{
    Show(1, TwoPointRow, ShootingOf(game_.Team(1), TwoPointsMade, &Player::TwoPointShotTCount, "TeamAverage.TwoPointB"));
}
void TeamAverage::ThreePointA()
{
    Show(0, ThreePointRow, ShootingOf(game_.Team(0), ThreePointsMade, &Player::TreePointShotTCount, "TeamAverage.ThreePointA"));
}
void TeamAverage::ThreePointB()
{
    Show(1, ThreePointRow, ShootingOf(game_.Team(1), ThreePointsMade, &Player::TreePointShotTCount, "TeamAverage.ThreePointB"));
}
void TeamAverage::FreeThrowA()
{
    // A free throw is worth one point, so the points scored serve as the number made.
    Show(0, FreeThrowRow, ShootingOf(game_.Team(0), &Player::FreeThrowScore, &Player::FreeThrowTCount, "TeamAverage.FreeThrowA"));
}
void TeamAverage::FreeThrowB()
{
    Show(1, FreeThrowRow, ShootingOf(game_.Team(1), &Player::FreeThrowScore, &Player::FreeThrowTCount, "TeamAverage.FreeThrowB"));
}

void TeamAverage::OffenceReboundA()
{
    // From here on the figures are plain counts, without attempts or a percentage, and go through
    // CountOf.
    Show(0, OffenceReboundRow, CountOf(game_.Team(0), &Player::OffReboundCount, "TeamAverage.OffenceReboundA"));
}
void TeamAverage::OffenceReboundB()
{
    Show(1, OffenceReboundRow, CountOf(game_.Team(1), &Player::OffReboundCount, "TeamAverage.OffenceReboundB"));
}
void TeamAverage::DefenceReboundA()
{
    Show(0, DefenceReboundRow, CountOf(game_.Team(0), &Player::DefReboundCount, "TeamAverage.DefenceReboundA"));
}
void TeamAverage::DefenceReboundB()
{
    Show(1, DefenceReboundRow, CountOf(game_.Team(1), &Player::DefReboundCount, "TeamAverage.DefenceReboundB"));
}
void TeamAverage::TotalReboundA()
{
    Show(0, TotalReboundRow, CountOf(game_.Team(0), TotalRebounds, "TeamAverage.TotalReboundA"));
}
void TeamAverage::TotalReboundB()
{
    Show(1, TotalReboundRow, CountOf(game_.Team(1), TotalRebounds, "TeamAverage.TotalReboundB"));
}
void TeamAverage::AssistA()
{
    Show(0, AssistRow, CountOf(game_.Team(0), &Player::AssistCount, "TeamAverage.AssistA"));
}
void TeamAverage::AssistB()
{
    Show(1, AssistRow, CountOf(game_.Team(1), &Player::AssistCount, "TeamAverage.AssistB"));
}
void TeamAverage::SteelA()
{
    Show(0, SteelRow, CountOf(game_.Team(0), &Player::SteelCount, "TeamAverage.SteelA"));
}
void TeamAverage::SteelB()
{
    Show(1, SteelRow, CountOf(game_.Team(1), &Player::SteelCount, "TeamAverage.SteelB"));
}
void TeamAverage::TurnOverA()
{
    Show(0, TurnOverRow, CountOf(game_.Team(0), &Player::TurnOverCount, "TeamAverage.TurnOverA"));
}
void TeamAverage::TurnOverB()
{
    Show(1, TurnOverRow, CountOf(game_.Team(1), &Player::TurnOverCount, "TeamAverage.TurnOverB"));
}
void TeamAverage::BlockShotA()
{
    Show(0, BlockShotRow, CountOf(game_.Team(0), &Player::BlockShotCount, "TeamAverage.BlockShotA"));
}
void TeamAverage::BlockShotB()
{
    Show(1, BlockShotRow, CountOf(game_.Team(1), &Player::BlockShotCount, "TeamAverage.BlockShotB"));
}

void TeamAverage::TeamScore()
{
    FlexGrid& grid = *MSFlexGrid1_;
    // Colouring moves the current cell, so its position is kept here and restored before the
    // scores are written.
    const int row = grid.Row(), col = grid.Col();
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < ScoreCols; ++c) {
            grid.SetRow(r);
            grid.SetCol(c);
            // The same colours as the frames round the teams' labels: red for the first team, blue
            // for the second. The heading row is left out.
            grid.SetCellForeColor(r == 1 ? ColourCode::Red : ColourCode::Blue);
        }
    grid.SetRow(row);
    grid.SetCol(col);
    FillScoreRow(1, game_.Team(0));
    FillScoreRow(2, game_.Team(1));
}

// The row decides the letter in column 0, so row 1 has to be given the first team and row 2 the
// second.
void TeamAverage::FillScoreRow(int row, const Team& team)
{
    FlexGrid& grid = *MSFlexGrid1_;
    grid.SetTextMatrix(row, 0, row == 1 ? QStringLiteral("A") : QStringLiteral("B"));
    for (int quarter = 1; quarter <= 4; ++quarter)
        grid.SetTextMatrix(row, quarter, QString::number(team.QuarterScore(quarter)));
    grid.SetTextMatrix(row, 7, QString::number(team.TotalScore()));
    // Each team's own overtime points decide its overtime cells.
    const int first = team.QuarterScore(5), second = team.QuarterScore(6);
    QString firstText, secondText;
    // A scoreless overtime stays blank unless the second one has points. Points of 4 and 0 give
    // "4" and a blank, 0 and 6 give "0" and "6", and 0 and 0 leave both blank, even if the other
    // team scored.
    if (first != 0) {
        firstText = QString::number(first);
        if (second != 0)
            secondText = QString::number(second);
    } else if (second != 0) {
        firstText = QStringLiteral("0");
        secondText = QString::number(second);
    }
    // Written even when empty, so that a figure from an earlier fill does not remain.
    grid.SetTextMatrix(row, 5, firstText);
    grid.SetTextMatrix(row, 6, secondText);
}

// The calls don't depend on each other: each sums afresh and writes its own label, and TeamScore
// writes the grid. A new figure needs its pair of calls here to appear on a full refresh.
void TeamAverage::FillAll()
{
    FieldGoalsA();
    FieldGoalsB();
    TwoPointA();
    TwoPointB();
    ThreePointA();
    ThreePointB();
    FreeThrowA();
    FreeThrowB();
    OffenceReboundA();
    OffenceReboundB();
    DefenceReboundA();
    DefenceReboundB();
    TotalReboundA();
    TotalReboundB();
    AssistA();
    AssistB();
    SteelA();
    SteelB();
    TurnOverA();
    TurnOverB();
    BlockShotA();
    BlockShotB();
    TeamScore();
}
