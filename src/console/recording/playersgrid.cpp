/*
 * Shows the court players of a team as grid columns and records a click on the player model, then
 * rereads the changed count into the cell. A table indexed by grid row decides which player method
 * a click calls and what follows it. Fouls, assists and substitutions go through a popup, whose
 * handler finds the player from the item index or from the grid's current cell. The enabled state
 * lives in two flags and again in the cell backgrounds, so changing a flag also repaints. A team
 * must be set before numbers or results are shown.
 */
#include "console/recording/playersgrid.h"

#include "console/recording/popupchoice.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "util/soundcues.h"
#include "util/ui/errorbox.h"

#include <QCursor>

#include <array>

namespace {

const QString keyTeamColor = QStringLiteral("TeamColor");
const QString numberPrefix = QStringLiteral("背番号 ");

constexpr int gridHeightTwips = 6090;
constexpr int firstMemberCol = 1;
constexpr int lastMemberCol = 5;
constexpr int firstResultRow = PlayersGrid::RowTwoPointShotT;
constexpr int lastResultRow = PlayersGrid::RowFoul;

// What a row shows and what a click on it records; rows 7 (the total) and
// 14 (fouls, through the popup) record nothing directly.
struct RowAction
{
    // UTF-8 text, decoded with fromUtf8 when the first column is filled.
    const char* caption;
    // Null for rows without a figure. ShowResult calls it unchecked for rows 1 to 14, so those
    // rows must have one.
    int (Player::*count)() const;
    // Null when a click on the row must not record directly; OnClick tests this before calling.
    void (Player::*record)();
    // Set for made shots: the total in row 7 is then rewritten and ChangeScore emitted.
    bool scores;
    // Set for made field goals, which open the assist popup once the shot is recorded.
    bool asksAssist;
};

// The position in this table is the grid row, so the entries must stay in the order of the Row
// enum. A click in row 4, for example, calls TreePointShot and reads back TreePointShotCount.
const std::array<RowAction, PlayersGrid::RowCount> rowActions{{
    {"選手背番号", nullptr, nullptr, false, false},
    {"２Ｐショット投", &Player::TwoPointShotTCount, &Player::TwoPointShotT, false, false},
    {"２Ｐショット成功", &Player::TwoPointShotCount, &Player::TwoPointShot, true, true},
    {"３Ｐショット投", &Player::TreePointShotTCount, &Player::TreePointShotT, false, false},
    {"３Ｐショット成功", &Player::TreePointShotCount, &Player::TreePointShot, true, true},
    {"フリースロー投", &Player::FreeThrowTCount, &Player::FreeThrowT, false, false},
    {"フリースロー成功", &Player::FreeThrowCount, &Player::FreeThrow, true, false},
    {"個人総得点", &Player::TotalScore, nullptr, false, false},
    {"ＯＦＦリバウンド", &Player::OffReboundCount, &Player::OffRebound, false, false},
    {"ＤＥＦリバウンド", &Player::DefReboundCount, &Player::DefRebound, false, false},
    {"アシスト", &Player::AssistCount, &Player::Assist, false, false},
    {"スティール", &Player::SteelCount, &Player::Steel, false, false},
    {"ターンオーバー", &Player::TurnOverCount, &Player::TurnOver, false, false},
    {"ブロックショット", &Player::BlockShotCount, &Player::BlockShot, false, false},
    {"ファウル", &Player::FoulCount, nullptr, false, false},
    {"選手交代", nullptr, nullptr, false, false},
}};

// Fouls offered in the popup: each kind letter with each counting mark,
// a separator after every group but the last.
QStringList FoulMenuCaptions()
{
    // Four kinds with five marks give 20 captions, plus three separators. Behind the two fixed
    // items of the foul menu, "DC" gets index 2, the plain "D" index 6, the separator index 7 and
    // "UC" index 8.
    const QStringList kinds{"D", "U", "T", "P"};
    const QStringList marks{"C", "3", "2", "1", ""};
    QStringList captions;
    for (const QString& kind : kinds) {
        for (const QString& mark : marks)
            captions.append(kind + mark);
        if (kind != kinds.last())
            captions.append(QStringLiteral("-"));
    }
    return captions;
}

// The game of the grid's team.
const Game& GameOf(const Team& team)
{
    // The setting and the end of the game are read through the team's parent, so a team without
    // one raises an error here instead of a null dereference.
    const Game* game = team.Parent();
    if (!game)
        RaiseInvalidArgument(QStringLiteral("PlayersGrid"), QStringLiteral("Team"));
    return *game;
}

} // namespace

PlayersGrid::PlayersGrid(QWidget* parent, const PropertyBag* saved)
    : StatisticsGrid(parent, DefaultBackColorSel, gridHeightTwips)
    , assistMenu_(new PopupMenu(QStringLiteral("mnuAssistTitle"), QStringLiteral("アシスト(&A)"), this))
    , foulMenu_(new PopupMenu(QStringLiteral("mnuFoulTitle"), QStringLiteral("ファウル(&F)"), this))
    , changeMenu_(new PopupMenu(QStringLiteral("mnuChangeTitle"), QStringLiteral("選手交代(&C)"), this))
{
    // Events arrive only after the grid is set up, so set-up moves raise none.
    InitGrid();
    InitMenus();

    highlight_.Follow(this);
    connect(grid_, &FlexGrid::Click, this, [this] { GuardHandler([&] { OnClick(); }); });
    connect(assistMenu_, &PopupMenu::Click, this, [this](int i) { GuardHandler([&] { mnuAssist_Click(i); }); });
    connect(foulMenu_, &PopupMenu::Click, this, [this](int i) { GuardHandler([&] { mnuFoul_Click(i); }); });
    connect(changeMenu_, &PopupMenu::Click, this, [this](int i) { GuardHandler([&] { mnuChange_Click(i); }); });

    // An empty bag takes the place of absent settings, so both cases run the same code. The call
    // belongs here because the virtual ReadOwnProperties override could not be reached while the
    // base constructor runs.
    ReadProperties(saved ? *saved : PropertyBag{});
}

PlayersGrid::~PlayersGrid() = default;

void PlayersGrid::InitGrid()
{
    // Must be a named local: redrawing resumes when it is destroyed at the end of the function. It
    // is null when an outer routine has already stopped redrawing.
    const auto trans = BeginRedrawTrans(grid_);
    grid_->SetRows(RowCount);
    grid_->SetCols(ColCount);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    grid_->SetRowHeightMin(368);
    grid_->SetScrollBars(FlexScrollBars::None);
    // The highlight is painted cell by cell; the grid's own block
    // highlight would paint disabled cells too.
    grid_->SetHighLight(FlexHighLight::Never);
    grid_->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    grid_->viewport()->setMouseTracking(true);
    // Column -1 addresses all columns, so the wider caption column has to be set after it.
    grid_->SetColWidth(-1, 400);
    grid_->SetColWidth(0, 1875);
    grid_->SetHeight(gridHeightTwips);
    for (int row = 0; row < RowCount; ++row)
        grid_->SetTextMatrix(row, 0, QString::fromUtf8(rowActions[row].caption));
    // Under the Repeat fill that SelectBlock leaves, the one alignment call below centres the
    // whole block. Single is put back afterwards so that later cell settings don't spread over a
    // selection.
    SelectBlock(RowNumber, firstMemberCol, RowChange, lastMemberCol);
    grid_->SetCellAlignment(FlexAlign::CenterCenter);
    grid_->SetFillStyle(FlexFill::Single);
    grid_->SetRow(1);
    grid_->SetCol(1);
}

void PlayersGrid::InitMenus()
{
    // Each menu starts with a "no choice" item at index 0 and a separator at index 1. Column c or
    // roster slot s therefore sits at index c + 1 or s + 1, which ShowNumbers and the click
    // handlers count on. The number items hold just the prefix until ShowNumbers completes them.
    assistMenu_->AddItem(QStringLiteral("アシストなし"));
    assistMenu_->AddItem(QStringLiteral("-"));
    foulMenu_->AddItem(QStringLiteral("キャンセル"));
    foulMenu_->AddItem(QStringLiteral("-"));
    changeMenu_->AddItem(QStringLiteral("キャンセル"));
    changeMenu_->AddItem(QStringLiteral("-"));
    for (int c = firstMemberCol; c <= lastMemberCol; ++c)
        assistMenu_->AddItem(numberPrefix);
    for (const QString& caption : FoulMenuCaptions())
        foulMenu_->AddItem(caption);
    for (int s = 1; s <= RosterSize; ++s)
        changeMenu_->AddItem(numberPrefix);
}

void PlayersGrid::ReadOwnProperties(const PropertyBag& bag)
{
    // Assigned directly, not through SetTeamColor, so loading the setting emits no
    // PropertyChanged.
    teamColor_ = ReadColorProperty(bag, keyTeamColor, DefaultTeamColor);
    PaintTeamColor();
}

void PlayersGrid::WriteOwnProperties(PropertyBag& bag) const
{
    bag.WriteProperty(keyTeamColor, teamColor_, DefaultTeamColor);
}

// Repaints and emits even when the colour is unchanged. The repaint leaves cell (1, 1) current.
void PlayersGrid::SetTeamColor(quint32 color)
{
    teamColor_ = color;
    PaintTeamColor();
    emit PropertyChanged(keyTeamColor);
}

// Enabling needs a team, because the repaint looks up who is out; disabling does not.
void PlayersGrid::SetEnabledResult(bool enabled)
{
    enabledResult_ = enabled;
    PaintResultRows(enabled);
}

// The opposite of SetEnabledResult: here disabling looks up who is out and so needs a team.
void PlayersGrid::SetEnabledChange(bool enabled)
{
    enabledChange_ = enabled;
    PaintChangeRow(enabled);
}

void PlayersGrid::SelectBlock(int row1, int col1, int row2, int col2)
{
    grid_->SetRow(row1);
    grid_->SetCol(col1);
    grid_->SetRowSel(row2);
    grid_->SetColSel(col2);
    // Comes last because moving the row and column raises EnterCell, whose highlight pass sets the
    // fill back to Single. Callers must return to Single when their painting is done.
    grid_->SetFillStyle(FlexFill::Repeat);
}

void PlayersGrid::PaintBlock(int row1, int col1, int row2, int col2, quint32 backColor)
{
    SelectBlock(row1, col1, row2, col2);
    grid_->SetCellBackColor(backColor);
}

bool PlayersGrid::MemberIsOut(int c) const
{
    return TheTeam().GameMember(c).IsThownOut();
}

::Team& PlayersGrid::TheTeam() const
{
    if (!team_)
        RaiseInvalidArgument(QStringLiteral("PlayersGrid"), QStringLiteral("Team"));
    return *team_;
}

void PlayersGrid::PaintTeamColor()
{
    const auto trans = BeginRedrawTrans(grid_);
    // These rows are coloured from column 0, so their captions take the team colour too. The total
    // row also gets the fixed background, which marks its cells as disabled.
    for (const int row : {int(RowNumber), int(RowTotalScore), int(RowChange)}) {
        SelectBlock(row, 0, row, lastMemberCol);
        grid_->SetCellForeColor(teamColor_);
        if (row == RowTotalScore)
            grid_->SetCellBackColor(grid_->BackColorFixed());
    }
    grid_->SetRow(1);
    grid_->SetCol(1);
    grid_->SetFillStyle(FlexFill::Single);
}

void PlayersGrid::PaintResultRows(bool enabled)
{
    const auto trans = BeginRedrawTrans(grid_);
    // The current cell is saved and put back at the end because the foul and substitution handlers
    // read their column from it.
    const int row = grid_->Row();
    const int col = grid_->Col();
    const quint32 fixed = grid_->BackColorFixed();
    // The whole block is painted first and the exceptions laid over it. When disabled, the block
    // is already in the fixed colour and needs none.
    PaintBlock(firstResultRow, firstMemberCol, lastResultRow, lastMemberCol,
               enabled ? grid_->BackColor() : fixed);
    if (enabled) {
        for (int c = firstMemberCol; c <= lastMemberCol; ++c) {
            // A player who is out loses rows 1 to 14 of his own column, while the other columns
            // stay open.
            if (MemberIsOut(c))
                PaintBlock(firstResultRow, c, lastResultRow, c, fixed);
        }
        // The block above also covered row 7, so the total has to be disabled again.
        PaintBlock(RowTotalScore, firstMemberCol, RowTotalScore, lastMemberCol, fixed);
        // With a 30-second shot clock setting, both three-point rows, 3 and 4, are disabled for
        // all five columns.
        if (GameOf(TheTeam()).Setting().ShotClockSecond() == 30)
            PaintBlock(RowTreePointShot, firstMemberCol, RowTreePointShotT, lastMemberCol, fixed);
    }
    grid_->SetRow(row);
    grid_->SetCol(col);
    grid_->SetFillStyle(FlexFill::Single);
}

void PlayersGrid::PaintChangeRow(bool enabled)
{
    const auto trans = BeginRedrawTrans(grid_);
    const int row = grid_->Row();
    const int col = grid_->Col();
    PaintBlock(RowChange, firstMemberCol, RowChange, lastMemberCol,
               enabled ? grid_->BackColor() : grid_->BackColorFixed());
    if (!enabled) {
        // A disqualified player's substitution cell stands out while substitutions are closed.
        for (int c = firstMemberCol; c <= lastMemberCol; ++c) {
            // The normal background here is a signal only: OnClick still tests enabledChange_, so
            // a click opens no menu.
            if (MemberIsOut(c))
                PaintBlock(RowChange, c, RowChange, c, grid_->BackColor());
        }
    }
    grid_->SetRow(row);
    grid_->SetCol(col);
    grid_->SetFillStyle(FlexFill::Single);
}

void PlayersGrid::ShowNumbers()
{
    const auto trans = BeginRedrawTrans(grid_);
    for (int c = firstMemberCol; c <= lastMemberCol; ++c) {
        const QString number = TheTeam().GameMember(c).UniformNumberString();
        // Column 3, for example, fills the header cell of column 3 and assist item 4.
        grid_->SetTextMatrix(RowNumber, c, number);
        assistMenu_->SetItemCaption(c + 1, numberPrefix + number);
    }
    for (int s = 1; s <= RosterSize; ++s) {
        Player& player = TheTeam().Player(s);
        const QString number = player.UniformNumberString();
        changeMenu_->SetItemCaption(s + 1, numberPrefix + number);
        // The tag keeps the bare number, which mnuChange_Click turns back into the incoming
        // player's number without parsing the caption.
        changeMenu_->SetItemTag(s + 1, number);
        // A player already on court can't be brought in, and a roster slot without a registered
        // player is hidden, not removed, so the indexes of the others hold.
        changeMenu_->SetItemEnabled(s + 1, !player.IsPlayIn());
        changeMenu_->SetItemVisible(s + 1, player.IsRegisted());
    }
}

void PlayersGrid::ShowResult(int memberIndex)
{
    const auto trans = BeginRedrawTrans(grid_);
    for (int c = firstMemberCol; c <= lastMemberCol; ++c) {
        // An index other than -1 or 1 to 5 matches no column and changes nothing.
        if (memberIndex != -1 && memberIndex != c)
            continue;
        const Player& player = TheTeam().GameMember(c);
        for (int row = firstResultRow; row <= lastResultRow; ++row)
            grid_->SetTextMatrix(row, c, QString::number((player.*rowActions[row].count)()));
        grid_->SetTextMatrix(RowChange, c, QString());
    }
}

void PlayersGrid::setFFoulResultColor(bool enabled)
{
    if (!enabled)
        return;
    const ::Team& team = TheTeam();
    for (int i = firstMemberCol; i <= lastMemberCol; ++i) {
        // One repaint covers all five columns, so a second player who is out just repeats the same
        // result.
        if (team.GameMember(i).IsThownOut())
            RepaintEnabledRows();
    }
}

void PlayersGrid::RepaintEnabledRows()
{
    // Uses the stored flags, so what is enabled stays as it was and only the exceptions for
    // players who are out are worked out anew.
    PaintResultRows(enabledResult_);
    PaintChangeRow(enabledChange_);
}

void PlayersGrid::OnClick()
{
    if (!enabledResult_ && !enabledChange_)
        return;
    int r = 0;
    int c = 0;
    if (!ClickedDataCell(r, c))
        return;
    Player& p = TheTeam().GameMember(c);
    // Row 15 lies outside this range and has its own flag, so statistics and substitutions can be
    // open independently.
    if (enabledResult_ && r >= firstResultRow && r <= lastResultRow) {
        const RowAction& action = rowActions[r];
        if (r == RowFoul) {
            PopupFoulMenu();
        } else if (action.record) {
            (p.*action.record)();
            grid_->SetTextMatrix(r, c, QString::number((p.*action.count)()));
            PlaySwit001();
            if (action.scores)
                ShowTotalScore(c);
            if (action.asksAssist)
                PopupAssistMenu(c);
        }
    }
    if (enabledChange_ && r == RowChange)
        PopupChangeMenu();
}

void PlayersGrid::ShowTotalScore(int c)
{
    grid_->SetTextMatrix(RowTotalScore, c, QString::number(TheTeam().GameMember(c).TotalScore()));
    emit ChangeScore();
}

void PlayersGrid::PopupAssistMenu(int c)
{
    // The scorer can't assist his own basket and a player who is out can't be credited. This is
    // set at each opening because both depend on the current click and state.
    for (int b = firstMemberCol; b <= lastMemberCol; ++b)
        assistMenu_->SetItemEnabled(b + 1, b != c && !TheTeam().GameMember(b).IsThownOut());
    Popup(assistMenu_);
}

void PlayersGrid::PopupFoulMenu()
{
    Popup(foulMenu_);
}

void PlayersGrid::PopupChangeMenu()
{
    for (int s = 1; s <= RosterSize; ++s) {
        Player& player = TheTeam().Player(s);
        // Stricter than the enabling in ShowNumbers: a player who is out is barred as well, and
        // this is checked afresh because he may have gone out since then.
        changeMenu_->SetItemEnabled(s + 1, !player.IsPlayIn() && !player.IsThownOut());
    }
    Popup(changeMenu_);
}

void PlayersGrid::Popup(PopupMenu* menu)
{
    menu->Popup(QCursor::pos());
}

void PlayersGrid::mnuAssist_Click(int index)
{
    if (index == 0 || !PopupChoiceRecords(GameOf(TheTeam())))
        return;
    // Undoes the offset of the two leading items: item 4 is column 3.
    const int c = index - 1;
    Player& q = TheTeam().GameMember(c);
    q.Assist();
    grid_->SetTextMatrix(RowAssist, c, QString::number(q.AssistCount()));
    PlaySwit001();
}

void PlayersGrid::mnuFoul_Click(int index)
{
    if (index == 0 || !PopupChoiceRecords(GameOf(TheTeam())))
        return;
    // The menu index names the foul, not the player, so the player comes from the grid's current
    // column.
    const int c = grid_->Col();
    Player& p = TheTeam().GameMember(c);
    // The item's caption itself is the foul code, such as "U2", so changing a caption changes what
    // is recorded.
    p.Foul(foulMenu_->ItemCaption(index));
    grid_->SetTextMatrix(grid_->Row(), c, QString::number(p.FoulCount()));
    // Tested after the foul is added, since this very foul may put the player out and his column
    // must then be disabled.
    if (p.IsThownOut())
        RepaintEnabledRows();
    emit ChangeFoul();
    PlaySwit001();
}

void PlayersGrid::mnuChange_Click(int index)
{
    if (index == 0 || !PopupChoiceRecords(GameOf(TheTeam())))
        return;
    const int c = grid_->Col();
    // Read before the exchange, while the column still stands for the outgoing player.
    const int outNumber = TheTeam().GameMember(c).UniformNumber();
    const int inNumber = changeMenu_->ItemTag(index).toInt();
    TheTeam().MemberChange(outNumber, inNumber);
    // Refreshes the header and both number menus for the new line-up; of the statistics, just the
    // exchanged column needs reloading.
    ShowNumbers();
    ShowResult(c);
    PlaySwit001();
}
