/*
 * Turns presses of the console page's buttons into entries for the current game. A press opens a
 * popup, the chosen item's index is converted back to a place or a roster slot, the player is
 * changed, and then the grids and the host's team displays are refreshed. Captions and visibility
 * are set each time a popup opens, so the item order built in the constructor and the index
 * constants must agree. The handlers reach the game through game(), so one must be set before a
 * button is used.
 */
#include "console/recording/recordingcommands.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/playersgrid.h"
#include "console/recording/popupchoice.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/popupmenu.h"
#include "util/errors.h"
#include "util/soundcues.h"
#include "util/ui/guardedconnect.h"

#include <QCursor>
#include <QPushButton>

#include <utility>

namespace {

const QString numberPrefix = QStringLiteral("背番号");
const QString cancelCaption = QStringLiteral("キャンセル");
const QString separatorCaption = QStringLiteral("-");

// The item indexes of the turnover-point popups: the submenus keep their own.
constexpr int twoItem = 2;
// Index 5 is the three-point entry of the top popup and also place 1 of the two-point submenu. The
// two do not clash because each submenu has its own Click connection.
constexpr int threeItem = 5;
constexpr int twoCancel = 3;
constexpr int threeCancel = 6;
// With Cancel at 3 and the separator at 4, place 3 is item 7, and RecordTurnOverPoint turns it
// back with 7 - 5 + 1 = 3. In the three-point submenu the same place is item 10, and 10 - 8 + 1 =
// 3.
constexpr int twoFirstPlace = 5;   // place p is item p + 4
constexpr int threeFirstPlace = 8; // place p is item p + 7
constexpr int fightingFirstSlot = 2; // roster slot k is item k + 1

} // namespace

RecordingCommands::RecordingCommands(const ConsolePage& page, RecordingCommandsHost& host, QWidget* menuOwner)
    : QObject(menuOwner)
    , page_(page)
    , host_(host)
{
    const char* const topNames[2][3] = {{"mnuTOP1Title", "mnuTOP1Two", "mnuTOP1Three"},
                                        {"mnuTOP2Title", "mnuTOP2Two", "mnuTOP2Three"}};
    const char* const topCaptions[2] = {"ターンオーバーポイント(&N)", "ターンオアーバーポイント２(&M)"};
    const char* const foulNames[2] = {"mnuFoulFTitle", "mnuFoulF2Title"};
    const char* const foulCaptions[2] = {"Fファウル(&Z)", "F2ファウル(&X)"};
    for (int t = 0; t < 2; ++t) {
        PopupMenu* top = new PopupMenu(QLatin1String(topNames[t][0]), QString::fromUtf8(topCaptions[t]), menuOwner);
        top->AddItem(cancelCaption);
        top->AddItem(separatorCaption);
        PopupMenu* two = top->AddSubmenu(twoItem, QLatin1String(topNames[t][1]), QStringLiteral("２ポイント"), twoCancel);
        PopupMenu* three =
            top->AddSubmenu(threeItem, QLatin1String(topNames[t][2]), QStringLiteral("３ポイント"), threeCancel);
        // Cancel, separator and places must be added in this order, because the first-place
        // constants lie two past the cancel indexes.
        for (PopupMenu* shots : {two, three}) {
            shots->AddItem(cancelCaption);
            shots->AddItem(separatorCaption);
            for (int p = 1; p <= GameMemberCount; ++p)
                shots->AddItem(numberPrefix);
        }
        mnuTOPTitle_[t] = top;
        mnuTOPTwo_[t] = two;
        mnuTOPThree_[t] = three;

        PopupMenu* foul = new PopupMenu(QLatin1String(foulNames[t]), QString::fromUtf8(foulCaptions[t]), menuOwner);
        foul->AddItem(cancelCaption);
        foul->AddItem(separatorCaption);
        // One item for each roster slot, with only the prefix for now; BuildFightingFoulMenu
        // completes the captions before the popup is shown.
        for (int k = 1; k <= RosterSize; ++k)
            foul->AddItem(numberPrefix);
        mnuFoulFTitle_[t] = foul;
    }

    ConnectGuarded(page_.cmdTOP1, &QPushButton::clicked, this, [this] { cmdTOP_Click(0); });
    ConnectGuarded(page_.cmdTOP2, &QPushButton::clicked, this, [this] { cmdTOP_Click(1); });
    for (int t = 0; t < 2; ++t) {
        // t is captured by value, since the loop variable is gone by the time a click arrives.
        ConnectGuarded(mnuTOPTwo_[t], &PopupMenu::Click, this, [this, t](int i) { mnuTOPTwo_Click(t, i); });
        ConnectGuarded(mnuTOPThree_[t], &PopupMenu::Click, this, [this, t](int i) { mnuTOPThree_Click(t, i); });
        ConnectGuarded(page_.CmdFFoul[t], &QPushButton::clicked, this, [this, t] { CmdFFoul_Click(t); });
        ConnectGuarded(mnuFoulFTitle_[t], &PopupMenu::Click, this, [this, t](int i) { mnuFoulF_Click(t, i); });
    }
    ConnectGuarded(page_.cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
}

Game& RecordingCommands::game() const
{
    // The QPointer becomes null when the game is destroyed, so a game never set and one already
    // deleted both end here instead of being dereferenced.
    if (!game_)
        RaiseInvalidArgument(QStringLiteral("RecordingCommands"), QStringLiteral("Game"));
    return *game_;
}

// ---------------------------------------------------------------- turnover points

void RecordingCommands::cmdTOP_Click(int t)
{
    for (int p = 1; p <= GameMemberCount; ++p) {
        const QString number = game().Team(t).GameMember(p).UniformNumberString();
        // Every numbered place is offered, whatever the player's fouls.
        for (const auto& [menu, item] : {std::pair{mnuTOPTwo_[t], p + twoFirstPlace - 1},
                                         std::pair{mnuTOPThree_[t], p + threeFirstPlace - 1}}) {
            menu->SetItemCaption(item, numberPrefix + number);
            // A place without a number is hidden rather than left out, so the indexes of the
            // places after it do not shift.
            menu->SetItemVisible(item, !number.isEmpty());
        }
    }
    mnuTOPTitle_[t]->Popup(QCursor::pos());
}

void RecordingCommands::mnuTOPTwo_Click(int t, int i)
{
    RecordTurnOverPoint(t, i, false);
}

void RecordingCommands::mnuTOPThree_Click(int t, int i)
{
    RecordTurnOverPoint(t, i, true);
}

void RecordingCommands::RecordTurnOverPoint(int t, int i, bool three)
{
    // Cancel is tested first, so PopupChoiceRecords is not asked when nothing was chosen. The
    // cancel index depends on the submenu: 3 for two points, 6 for three.
    if (i == (three ? threeCancel : twoCancel) || !PopupChoiceRecords(game()))
        return;
    Game& g = game();
    Player& player = g.Team(t).GameMember(i - (three ? threeFirstPlace : twoFirstPlace) + 1);
    if (three) {
        player.TreePointShotT();
        player.TreePointShot();
    } else {
        player.TwoPointShotT();
        player.TwoPointShot();
    }
    // The player's shots must be entered before this, or the grid and the team score would be
    // drawn from the old figures.
    page_.grdPlayers[t]->ShowResult();
    host_.RefreshTeamScore(t);
    // The turnover total grows by the points of the shot, so a total of 4 becomes 7 after a
    // three-pointer. The sum is an int, hence the cast back.
    const qint16 points = three ? 3 : 2;
    if (t == 0)
        g.SetTeamATurnOverPoint(static_cast<qint16>(g.TeamATurnOverPoint() + points));
    else
        g.SetTeamBTurnOverPoint(static_cast<qint16>(g.TeamBTurnOverPoint() + points));
    PlaySwit001();
}

// ---------------------------------------------------------------- fighting fouls

void RecordingCommands::CmdFFoul_Click(int t)
{
    fightingFoulTeam_ = t;
    BuildFightingFoulMenu(t);
    mnuFoulFTitle_[t]->Popup(QCursor::pos());
}

// Runs at each opening, so numbers, registrations and ejections are current. It also sets again
// the enabled state that mnuFoulF_Click may have switched off after the previous choice.
void RecordingCommands::BuildFightingFoulMenu(int t)
{
    PopupMenu* menu = mnuFoulFTitle_[t];
    for (int k = 1; k <= RosterSize; ++k) {
        const Player& player = game().Team(t).Player(k);
        const int item = k + fightingFirstSlot - 1;
        menu->SetItemCaption(item, numberPrefix + player.UniformNumberString());
        menu->SetItemVisible(item, player.IsRegisted());
        menu->SetItemEnabled(item, !player.IsThownOut());
    }
}

void RecordingCommands::mnuFoulF_Click(int t, int i)
{
    if (i == 0 || !PopupChoiceRecords(game()))
        return;
    // Item 4 gives roster slot 4 - 2 + 1 = 3.
    const int k = i - fightingFirstSlot + 1;
    // This tests the player before the new foul is entered. The item stays disabled until
    // BuildFightingFoulMenu next sets it from IsThownOut.
    if (!game().Team(t).Player(k).IsThownOut())
        mnuFoulFTitle_[t]->SetItemEnabled(i, false);
    RecordFightingFoul(t, k);
    // The coaches grid and the team foul display are updated even when RecordFightingFoul added no
    // foul because the player already had five.
    page_.CoachesGrid1->FFoulCoachesOnGrid(t, static_cast<qint16>(k));
    host_.RefreshTeamFoul(t);
    PlaySwit001();
}

void RecordingCommands::RecordFightingFoul(int t, int k)
{
    Player& player = game().Team(t).Player(k);
    // Literally five, not the rules' foul limit.
    if (player.FoulCount() < 5)
        player.Foul(QStringLiteral("F"));
    // The grid's foul cell shows the new count now, not at the next refresh.
    page_.grdPlayers[t]->ShowResult();
    page_.grdPlayers[t]->setFFoulResultColor(true);
}

// ---------------------------------------------------------------- undo

void RecordingCommands::cmdUndo_Click()
{
    // The cue comes before the removal here, while the recording handlers play theirs last.
    PlaySwit006();
    game().Journal().RemoveLastTopic();
}
