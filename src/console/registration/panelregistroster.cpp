// The registration panel's two roster grids: layout, binding to the grid
// kit, writing a reported cell into the player, and the starter orders.
#include "console/registration/panelregist.h"

#include "console/registration/registfields.h"
#include "gridkit/flexgridhelper.h"
#include "model/game.h"
#include "model/modelerror.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <climits>
#include <cmath>
#include <optional>

namespace {

// ShowTeam writes this mark, BindKit offers it as a cell state, and UpdatePlayerFromGrid compares
// cells against it. Any other text counts as unmarked, so all three must use the same string.
const QString Mark = QStringLiteral("○");

// The roster's position list.
const QStringList PositionNames = {QStringLiteral("PG"), QStringLiteral("SG"), QStringLiteral("G-F"), QStringLiteral("SF"),
                                   QStringLiteral("PF"), QStringLiteral("C-F"), QStringLiteral("C")};

struct ColumnLayout
{
    // UTF-8 bytes, since one heading is Japanese; InitPlayersGrid decodes them with fromUtf8.
    const char* header;
    // In twips, converted to pixels when the grid's outer width is added up.
    int width;
    int alignment;
};

// The position in this table is the column number that ShowTeam, BindKit, EditorText and
// UpdatePlayerFromGrid use as a literal: 1 number, 2 position, 3 name, 4 captain, 5 starter.
// Moving a column means changing all of them.
const ColumnLayout Columns[PanelRegist::RosterCols] = {
    {"", 300, FlexAlign::General},      {"No", 300, FlexAlign::General},          {"Pos", 450, FlexAlign::LeftCenter},
    {"選手名", 1200, FlexAlign::General}, {"Cp", 300, FlexAlign::CenterCenter}, {"St", 300, FlexAlign::CenterCenter},
};

// A typed number, full-width digits and signs included; nothing for text
// that is no number.
std::optional<double> ParseNumber(const QString& text)
{
    bool ok = false;
    // Compatibility normalization folds full-width forms, so "１２" is read as 12.
    const double value = text.normalized(QString::NormalizationForm_KC).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Text for a roster cell's number: -1 (nobody) for a non-number or a
// negative value, else the value rounded half to even. Past the 32-bit
// range it overflows.
int UniformNumberFromText(const QString& text)
{
    const std::optional<double> value = ParseNumber(text);
    // An emptied cell is no number either, so clearing it stores nobody.
    if (!value || *value < 0)
        return PersonNumber::None;
    // Under the default rounding mode "12.5" gives 12 and "13.5" gives 14. The range check comes
    // after the rounding, because the conversion to int is undefined for a value that does not
    // fit.
    const double rounded = std::nearbyint(*value);
    if (rounded > double(INT_MAX))
        RaiseOverflow("PanelRegist.UpdatePlayerFromGrid");
    return int(rounded);
}

} // namespace

// Needs the team's grid, text editor and both combo boxes to exist already. The grid gets its size
// before the kit is attached to it.
void PanelRegist::BindKit(int i)
{
    TeamControls& c = teams_[i];
    c.grdPlayers->SetRows(RosterRows);
    c.grdPlayers->SetCols(RosterCols);
    c.grdPlayers->SetFixedRows(1);
    c.grdPlayers->SetFixedCols(1);
    c.cboEditor->addItems([] {
        QStringList numbers;
        for (int n = 1; n <= 99; ++n)
            numbers.append(QString::number(n));
        return numbers;
    }());
    c.PoEditor->addItems(PositionNames);
    for (QComboBox* combo : {c.cboEditor, c.PoEditor}) {
        // Editable, so that a number outside 1 to 99 or an unlisted position can be typed.
        // NoInsert keeps such entries out of the list, and without a completer a typed "1" is not
        // extended to a listed number.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    c.fghPlayers = std::make_unique<FlexGridHelper>();
    c.fghPlayers->Init(c.grdPlayers, c.txtEditor);
    c.fghPlayers->SetEditorFromControl(1, c.cboEditor);
    c.fghPlayers->SetEditorFromControl(2, c.PoEditor);
    c.fghPlayers->SetColStatuses(4, {Mark, QString()});
    c.fghPlayers->SetColStatuses(5, {Mark, QString()});
    c.fghPlayers->SetNextDirectionToRight(false);
    // The signal does not say which team it is for, so the two grids get separate slots.
    connect(c.fghPlayers.get(), &FlexGridHelper::Change, this, i == 0 ? &PanelRegist::fghPlayers0_Change : &PanelRegist::fghPlayers1_Change);
}

// The grid must already stand at its final position, since its height is limited by the distance
// from its top to the page's bottom edge. The column widths add up to 2850 twips, or 190 pixels at
// the page's 15 twips to a pixel.
void PanelRegist::InitPlayersGrid(int i)
{
    FlexGrid* grid = teams_[i].grdPlayers;
    int width = 0;
    for (int col = 0; col < RosterCols; ++col) {
        grid->SetTextMatrix(0, col, QString::fromUtf8(Columns[col].header));
        grid->SetColWidth(col, Columns[col].width);
        grid->SetColAlignment(col, Columns[col].alignment);
        width += PixelsFromTwips(Columns[col].width);
    }
    int height = 0;
    for (int row = 0; row < RosterRows; ++row) {
        if (row > 0)
            grid->SetTextMatrix(row, 0, QString::number(row));
        height += PixelsFromTwips(grid->RowHeight(row));
    }
    // Every row and column in view, the frame around them.
    const int frame = 2 * grid->frameWidth();
    // A grid placed at y 100 gets at most 341 of the page's 441 pixels. The scroll bar choice
    // below compares with the height set here, so the resize has to come first.
    grid->resize(width + frame, qMin(height + frame, PanelHeight - grid->y()));
    grid->SetScrollBars(height + frame > grid->height() ? FlexScrollBars::Vertical : FlexScrollBars::None);
}

FlexGridHelper* PanelRegist::GetPlayersHelper(int i) const
{
    // An index other than 0 or 1 throws std::out_of_range. The result is null until BindKit has
    // made the kit.
    return teams_.at(i).fghPlayers.get();
}

FlexGrid* PanelRegist::PlayersGrid(int i) const
{
    return teams_.at(i).grdPlayers;
}

QWidget* PanelRegist::GetControlByName(const QString& name, int index) const
{
    // The grids and editors join name and index ("cboEditor1"); the other
    // per-team controls take an underscore ("txtTeamName_1").
    if (QWidget* joined = findChild<QWidget*>(name + QString::number(index)))
        return joined;
    return findChild<QWidget*>(name + u'_' + QString::number(index));
}

const StarterClickOrder& PanelRegist::nPiSMClickOrder(int i) const
{
    return teams_.at(i).clickOrder;
}

void PanelRegist::nPiSMClickOrder_ClearAll()
{
    for (TeamControls& c : teams_)
        c.clickOrder.Clear();
}

// The flags do not tell when a starter was marked, so the rebuilt order is roster order: rows
// marked 9, 2, 5 come back as 2, 5, 9, and row 2 is then the first to be dropped. More starters
// than GameMemberCount are kept here.
void PanelRegist::RebuildClickOrders()
{
    const Game& game = game_;
    for (int i = 0; i < 2; ++i) {
        StarterClickOrder& order = teams_[i].clickOrder;
        order.Clear();
        for (int row = 1; row <= RosterSize; ++row) {
            if (game.Team(i).Player(row).IsStartingMember())
                order.Add(row);
        }
    }
}

// Overwrites the fields and cells from the game and leaves the click order alone.
void PanelRegist::ShowTeam(int i)
{
    const Team& team = game_.Team(i);
    TeamControls& c = teams_.at(i);
    c.txtTeamName->setText(team.Name());
    c.txtCoach->setText(team.Coach().Name());
    c.txtACoach->setText(team.ACoach().Name());
    // setText leaves the cursor at the end; moving it back shows the start of a long name.
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{c.txtTeamName, c.txtCoach, c.txtACoach})
        field->setCursorPosition(0);
    FlexGrid* grid = c.grdPlayers;
    // The earlier state is restored on every way out, so a caller that had already switched
    // redrawing off keeps it off.
    const bool redraw = grid->Redraw();
    grid->SetRedraw(false);
    const auto restore = qScopeGuard([grid, redraw] { grid->SetRedraw(redraw); });
    for (int row = 1; row <= RosterSize; ++row) {
        const Player& player = team.Player(row);
        grid->SetTextMatrix(row, 1, player.UniformNumberString());
        grid->SetTextMatrix(row, 2, player.PositionString());
        grid->SetTextMatrix(row, 3, player.Name());
        grid->SetTextMatrix(row, 4, player.IsCaptain() ? Mark : QString());
        grid->SetTextMatrix(row, 5, player.IsStartingMember() ? Mark : QString());
    }
}

void PanelRegist::fghPlayers0_Change()
{
    GuardHandler([this] { UpdatePlayerFromGrid(0); });
}

void PanelRegist::fghPlayers1_Change()
{
    GuardHandler([this] { UpdatePlayerFromGrid(1); });
}

// The change slots pass no position, so the changed cell is taken to be the grid's current one.
// Grid row and player slot are the same number because row 0 holds the headings.
void PanelRegist::UpdatePlayerFromGrid(int i)
{
    TeamControls& c = teams_.at(i);
    FlexGrid* grid = c.grdPlayers;
    const int row = grid->Row();
    const int col = grid->Col();
    if (row < 1 || row > RosterSize)
        return;
    const QString text = grid->Text();
    Team& team = game_.Team(i);
    Player& player = team.Player(row);
    switch (col) {
    case 1:
        StoreUniformNumber(i, row, text);
        break;
    case 2:
        player.SetPosition(text);
        break;
    case 3:
        player.SetName(text);
        break;
    case 4: {
        // A team has one captain, so the old mark is erased before the new one is stored. With
        // captain 4 and a mark set on row 7, cell 4 is emptied and 7 stored; unmarking row 7
        // stores 0, which the test below treats as no captain.
        const int captain = team.CaptainIndex();
        if (captain >= 1)
            grid->SetTextMatrix(captain, 4, QString());
        team.SetCaptainIndex(grid->TextMatrix(row, 4) == Mark ? row : 0);
        break;
    }
    case 5:
        player.SetIsStartingMember(text == Mark);
        if (text != Mark) {
            c.clickOrder.Remove(row);
            break;
        }
        c.clickOrder.Add(row);
        // The sixth mark unmarks the earliest; an opened game may hold more.
        while (c.clickOrder.Count() > GameMemberCount) {
            // With 3, 7, 1, 9, 4 marked, marking 12 takes out row 3. Cell, player flag and order
            // must change together. The newly added row is last in the order and so survives the
            // trimming.
            const int earliest = c.clickOrder.TakeFirst();
            grid->SetTextMatrix(earliest, 5, QString());
            team.Player(earliest).SetIsStartingMember(false);
        }
        break;
    default:
        break;
    }
}

void PanelRegist::StoreUniformNumber(int i, int row, const QString& text)
{
    Player& player = game_.Team(i).Player(row);
    // Converted outside the try, so an overflow is not reported as a refusal by the model but
    // passes on to the caller.
    const int number = UniformNumberFromText(text);
    try {
        // The check runs before the setter, so a number it refuses is never stored and the cell
        // can be refilled from the player.
        player.CheckMayShareNumber(number);
        player.SetUniformNumber(number);
    } catch (const KorvexError& refusal) {
        // The model keeps a number its recorded entries depend on.
        teams_[i].grdPlayers->SetTextMatrix(row, 1, player.UniformNumberString());
        ShowMessageBox(this, MessageIcon::Exclamation, ApplicationTitle(), refusal.Description());
    }
}

// Must match the editors BindKit assigns to the columns; a column given another control there
// needs a case here.
QString PanelRegist::EditorText(int i) const
{
    const TeamControls& c = teams_.at(i);
    switch (c.fghPlayers->EditCol()) {
    case 1:
        return c.cboEditor->currentText();
    case 2:
        return c.PoEditor->currentText();
    default:
        return c.txtEditor->text();
    }
}

// Only a field that differs from the game is written here: the setters mark
// the game changed even for the value it holds, and a game just saved would
// then ask to be saved again. Leaving a field still writes it always.
void PanelRegist::CommitEditing()
{
    GuardHandler([this] {
        QWidget* focused = QApplication::focusWidget();
        for (int i = 0; i < 2; ++i) {
            const TeamControls& c = teams_[i];
            for (RegistTextBox* field : {c.txtTeamName, c.txtCoach, c.txtACoach}) {
                if (focused == field && field->text() != GameText(field))
                    WriteTeamField(i, field);
            }
        }
        for (RegistTextBox* field : {txtTournamentTitle_, txtTournamentNo_, txtTournamentTimeString_, txtTournamentPlace_}) {
            if (focused == field && field->text() != GameText(field))
                WriteTournamentField(field);
        }
        // The focus can sit on a child widget inside the picker, so descendants count as well.
        if (focused && (focused == dtpTournamentDate_ || dtpTournamentDate_->isAncestorOf(focused))) {
            // Turns text still being typed into a date before the comparison. If that changes the
            // date, the picker drops its held date and Value() returns the typed one.
            dtpTournamentDate_->interpretText();
            if (dtpTournamentDate_->Value() != game_.TournamentDate())
                WriteTournamentField(dtpTournamentDate_);
        }
        for (int i = 0; i < 2; ++i) {
            // An open cell editor is found by asking both kits, whatever has the focus.
            FlexGridHelper* kit = teams_[i].fghPlayers.get();
            if (kit && kit->IsEditOpen())
                kit->CommitEdit(EditorText(i), false);
        }
    });
}
