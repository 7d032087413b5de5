/*
 * Shows and records the coaches' fouls in a six-row grid, with the Game's coaches as the record
 * and the cells as a copy of it. A click on a coach's row opens the popup; the chosen item finds
 * its coach through the grid's current row, enters the foul in the model, then updates the cell,
 * the disqualification marks and the listeners. FFoulCoachesOnGrid enters a bench foul without the
 * popup. Code that moves the current cell for painting must therefore put it back.
 */
#include "console/recording/coachesgrid.h"

#include "console/recording/popupchoice.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "model/gamesetting.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "util/soundcues.h"
#include "util/ui/colourcode.h"
#include "util/ui/errorbox.h"

#include <QCursor>

namespace {

const QString keyEnabled = QStringLiteral("Enabled");

constexpr int controlHeightTwips = 1455;
// Position of "B2" in the menu that InitMenus builds; a change to the order there must be matched
// here.
constexpr int benchFoulItem = 2;

// Indexed by the Row enum, so the order must match it.
const char* const rowCaptions[CoachesGrid::RowCount] = {"Aチーム", "Hコーチ", "Aコーチ", "Bチーム", "Hコーチ", "Aコーチ"};

bool IsCoachRow(int row)
{
    return row == CoachesGrid::RowHeadCoachA || row == CoachesGrid::RowAssistantCoachA ||
           row == CoachesGrid::RowHeadCoachB || row == CoachesGrid::RowAssistantCoachB;
}

} // namespace

CoachesGrid::CoachesGrid(Game& game, QWidget* parent)
    : StatisticsGrid(parent, DefaultBackColorSel, controlHeightTwips)
    , game_(game)
    , foulMenu_(new PopupMenu(QStringLiteral("mnuCFoul2Title"), QStringLiteral("Cファウル(&E)"), this))
{
    // Events arrive only after the grid is set up, so set-up moves raise none.
    InitGrid();
    InitMenus();

    highlight_.KeepRowHeaderPlain(RowTeamB);
    highlight_.Follow(this);
    connect(grid_, &FlexGrid::Click, this, [this] { GuardHandler([&] { OnClick(); }); });
    connect(foulMenu_, &PopupMenu::Click, this, [this](int i) { GuardHandler([&] { mnuCFoul2_Click(i); }); });
}

CoachesGrid::CoachesGrid(Game& game, QWidget* parent, const PropertyBag& saved)
    : CoachesGrid(game, parent)
{
    ReadProperties(saved);
}

CoachesGrid* CoachesGrid::CreateNew(Game& game, QWidget* parent)
{
    auto* control = new CoachesGrid(game, parent);
    control->ReadProperties({});
    control->grid_->setEnabled(false);
    return control;
}

CoachesGrid::~CoachesGrid() = default;

void CoachesGrid::InitGrid()
{
    grid_->SetRows(RowCount);
    grid_->SetCols(ColCount);
    // Only row 0 is a real fixed row. Team B's heading is an ordinary row that PaintRow makes look
    // like one.
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    grid_->SetScrollBars(FlexScrollBars::None);
    // The highlight is painted cell by cell; the grid's own block
    // highlight would paint disabled cells too.
    grid_->SetHighLight(FlexHighLight::Never);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(8.25);
    grid_->setFont(font);
    grid_->viewport()->setMouseTracking(true);
    grid_->SetBackColor(ColourCode::WindowBackground);
    grid_->SetBackColorFixed(ColourCode::ButtonFace);

    // -1 addresses all columns, so the wider caption column has to be set afterwards; the same
    // order would apply to single rows. Six rows of 232 twips take 1392 of the control's 1455.
    grid_->SetColWidth(-1, 280);
    grid_->SetColWidth(0, 670);
    grid_->SetRowHeight(-1, 232);
    grid_->SetHeight(controlHeightTwips);

    for (int row = 0; row < RowCount; ++row)
        grid_->SetTextMatrix(row, 0, QString::fromUtf8(rowCaptions[row]));
    for (int n = 1; n <= FoulCells; ++n) {
        grid_->SetTextMatrix(RowTeamA, n, QStringLiteral("F%1").arg(n));
        grid_->SetTextMatrix(RowTeamB, n, QStringLiteral("F%1").arg(n));
    }

    // Row and Col anchor the block and RowSel and ColSel stretch it over the foul columns of all
    // six rows. With the fill on Repeat, one alignment call covers the block; Single must return
    // before PaintRow, which colours cell by cell.
    grid_->SetRow(RowTeamA);
    grid_->SetCol(1);
    grid_->SetRowSel(RowAssistantCoachB);
    grid_->SetColSel(FoulCells);
    grid_->SetFillStyle(FlexFill::Repeat);
    grid_->SetCellAlignment(FlexAlign::CenterCenter);
    grid_->SetFillStyle(FlexFill::Single);

    PaintRow(RowTeamB, ColourCode::Blue, true);
    PaintRow(RowHeadCoachB, ColourCode::Blue, false);
    PaintRow(RowAssistantCoachB, ColourCode::Blue, false);
    PaintRow(RowTeamA, ColourCode::Red, true);
    PaintRow(RowHeadCoachA, ColourCode::Red, false);
    PaintRow(RowAssistantCoachA, ColourCode::Red, false);

    grid_->SetGridLines(grid_->GridLinesFixed());
    // PaintRow left the current cell in the last column of the assistant coach's row, so it is
    // moved to a defined start.
    grid_->SetRow(RowHeadCoachA);
    grid_->SetCol(1);
}

void CoachesGrid::PaintRow(int row, quint32 foreColor, bool fixedBack)
{
    for (int col = 0; col < ColCount; ++col) {
        grid_->SetRow(row);
        grid_->SetCol(col);
        if (fixedBack)
            grid_->SetCellBackColor(grid_->BackColorFixed());
        grid_->SetCellForeColor(foreColor);
    }
}

// Items count from 0: cancel, separator, "B2", separator, "C2". The captions are also the foul
// codes written to the model, so rewording one changes what is recorded.
void CoachesGrid::InitMenus()
{
    foulMenu_->AddItem(QStringLiteral("キャンセル"));
    foulMenu_->AddItem(QStringLiteral("-"));
    const QStringList letters{QStringLiteral("B"), QStringLiteral("C")};
    for (const QString& letter : letters) {
        foulMenu_->AddItem(letter + QStringLiteral("2"));
        if (letter != letters.last())
            foulMenu_->AddItem(QStringLiteral("-"));
    }
}

void CoachesGrid::ReadOwnProperties(const PropertyBag& bag)
{
    savedEnabled_ = bag.ReadProperty(keyEnabled, DefaultEnabled).toBool();
}

void CoachesGrid::WriteOwnProperties(PropertyBag& bag) const
{
    bag.WriteProperty(keyEnabled, savedEnabled_, DefaultEnabled);
}

void CoachesGrid::SetEnabledResult(bool enabled)
{
    // OnClick and later repaints go by this flag, so it is stored as well as painted.
    enabledResult_ = enabled;
    PaintResultCells(enabled);
}

int CoachesGrid::CoachRow(int teamIndex, bool assistant)
{
    // Any index other than 0 counts as team B.
    if (teamIndex == 0)
        return assistant ? RowAssistantCoachA : RowHeadCoachA;
    return assistant ? RowAssistantCoachB : RowHeadCoachB;
}

std::pair<Player*, int> CoachesGrid::GetCoachAndRow(int teamIndex, bool assistant) const
{
    const Team& team = game_.Team(teamIndex);
    // The pointer leads to the coach held by the model, so a foul entered through it changes the
    // game itself; the caller must not delete it.
    return {assistant ? &team.ACoach() : &team.Coach(), CoachRow(teamIndex, assistant)};
}

Player& CoachesGrid::CoachOfRow(int row) const
{
    // The two heading rows stand for no coach and raise an error. Otherwise this reverses
    // CoachRow: row 5 is not below RowTeamB, so it gives team 1 and the assistant.
    if (!IsCoachRow(row))
        RaiseOutOfRange(QStringLiteral("CoachesGrid"));
    const int teamIndex = row < RowTeamB ? 0 : 1;
    return *GetCoachAndRow(teamIndex, row == RowAssistantCoachA || row == RowAssistantCoachB).first;
}

void CoachesGrid::ShowResult()
{
    const auto trans = BeginRedrawTrans(grid_);
    for (int t = 0; t < 2; ++t) {
        for (const bool assistant : {false, true}) {
            const auto [coach, row] = GetCoachAndRow(t, assistant);
            for (int n = 1; n <= FoulCells; ++n)
                grid_->SetTextMatrix(row, n, coach->FoulType(n));
        }
    }
}

void CoachesGrid::PaintResultCells(bool enabled)
{
    const auto trans = BeginRedrawTrans(grid_);
    // Remembered and restored at the end, because a menu choice reads the current row to find its
    // coach.
    const int row = grid_->Row();
    const int col = grid_->Col();
    const quint32 fixed = grid_->BackColorFixed();
    for (int t = 0; t < 2; ++t) {
        for (const bool assistant : {false, true}) {
            const auto [coach, coachRow] = GetCoachAndRow(t, assistant);
            // Switched off, the rows look as disabled as the players grids' do.
            const bool usable = enabled && !coach->IsThownOut();
            for (int n = 1; n <= FoulCells; ++n)
                highlight_.PaintCell(coachRow, n, usable ? grid_->BackColor() : fixed);
        }
    }
    grid_->SetRow(row);
    grid_->SetCol(col);
    grid_->SetFillStyle(FlexFill::Single);
}

void CoachesGrid::WriteFoulCell(int row, int n, const QString& code)
{
    // The model keeps a foul beyond the table's cells (a bench foul charged
    // to an assistant who already has three); the table has no cell for it.
    if (n >= 1 && n <= FoulCells)
        grid_->SetTextMatrix(row, n, code);
}

void CoachesGrid::MarkDisqualified(int row, const Player& coach)
{
    if (!coach.IsThownOut())
        return;
    // Repainting with the stored flag keeps a switched-off grid looking switched off.
    PaintResultCells(enabledResult_);
    const int max = GameSetting::CoachFoulMax();
    // Fills the places the coach can no longer use. If the limit is 3, a coach out after two fouls
    // gets "D" in column 3, and one out after three gets none. The marks exist only in the grid,
    // not in the model.
    for (int n = coach.FoulCount() + 1; n <= max; ++n)
        grid_->SetTextMatrix(row, n, QStringLiteral("D"));
}

void CoachesGrid::OnClick()
{
    if (!enabledResult_)
        return;
    int r = 0;
    int c = 0;
    if (!ClickedDataCell(r, c))
        return;
    // The column doesn't matter: a foul goes to the cell given by the coach's new foul count, not
    // to the cell clicked.
    if (IsCoachRow(r))
        PopupCoachFoulMenu();
}

void CoachesGrid::PopupCoachFoulMenu()
{
    foulMenu_->Popup(QCursor::pos());
}

void CoachesGrid::mnuCFoul2_Click(int index)
{
    // Taken once, before any repainting, and used for the coach, the cell and the team alike.
    const int row = grid_->Row();
    Player& coach = CoachOfRow(row);
    if (index == 0 || !PopupChoiceRecords(game_))
        return;
    const QString code = foulMenu_->ItemCaption(index);
    const int before = coach.FoulCount();
    coach.Foul(code);
    // The model takes no sixth foul and says nothing; neither may the grid.
    if (coach.FoulCount() == before)
        return;
    WriteFoulCell(row, coach.FoulCount(), code);
    MarkDisqualified(row, coach);
    // Sent once model and grid agree, so a listener can read either. Rows 0 to 2 give team 0, the
    // rest team 1.
    emit ChangeFoul(static_cast<qint16>(row < RowTeamB ? 0 : 1));
    PlaySwit001();
}

void CoachesGrid::FFoulCoachesOnGrid(int teamIndex, qint16 CIndex)
{
    GuardHandler([this, teamIndex, CIndex] {
        if (CIndex == 0)
            return;
        const QString code = foulMenu_->ItemCaption(benchFoulItem);
        const auto head = GetCoachAndRow(teamIndex, false);
        // Decided before the foul is entered: a head coach whom this very foul puts out is still
        // the one charged.
        const auto charged = head.first->IsThownOut() ? GetCoachAndRow(teamIndex, true) : head;
        charged.first->Foul(code);
        WriteFoulCell(charged.second, charged.first->FoulCount(), code);
        // All four coaches are checked, not only the one charged. No ChangeFoul is emitted on this
        // path.
        for (const bool assistant : {false, true}) {
            for (int t = 0; t < 2; ++t) {
                const auto [coach, row] = GetCoachAndRow(t, assistant);
                MarkDisqualified(row, *coach);
            }
        }
    });
}
