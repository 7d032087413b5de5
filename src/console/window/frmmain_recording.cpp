// Recording from the console page's own buttons: points after turnovers,
// fighting fouls and undo, with their popups.
#include "console/window/frmmain.h"

#include "console/recording/coachesgrid.h"
#include "console/recording/fightingfoulteam.h"
#include "console/recording/playersgrid.h"
#include "console/recording/popupchoice.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/popupmenu.h"
#include "util/soundcues.h"
#include "util/ui/guardedconnect.h"

#include <QCursor>
#include <QPushButton>

namespace {

const QString numberPrefix = QStringLiteral("背番号");
const QString cancelCaption = QStringLiteral("キャンセル");
const QString separatorCaption = QStringLiteral("-");

// The item indexes of the turnover-point popups: the submenus keep their own.
constexpr int twoItem = 2;
// The two submenus stand at 2 and 5, not side by side, since each one's index is a number of its
// own and not a position in the list.
constexpr int threeItem = 5;
// Each submenu counts on from its cancel item. Two points: cancel 3, separator 4, place 1 at 5.
// Three points: cancel 6, separator 7, place 1 at 8. Adding an item before the places would shift
// them, and the constants must follow.
constexpr int twoCancel = 3;
constexpr int threeCancel = 6;
constexpr int twoFirstPlace = 5;   // place p is item p + 4
constexpr int threeFirstPlace = 8; // place p is item p + 7
// Here the count starts at 0: cancel 0, separator 1, slot 1 at 2.
constexpr int fightingFirstSlot = 2; // roster slot k is item k + 1

} // namespace

// Builds the popups once, with a fixed number of items that carry just the number prefix. Numbers,
// visibility and enabling are filled in right before a popup opens. Must run before WireRecording,
// which connects to the menus stored here.
void frmMain::BuildRecordingMenus()
{
    const char* const topNames[2][3] = {{"mnuTOP1Title", "mnuTOP1Two", "mnuTOP1Three"},
                                        {"mnuTOP2Title", "mnuTOP2Two", "mnuTOP2Three"}};
    const char* const topCaptions[2] = {"ターンオーバーポイント(&N)", "ターンオアーバーポイント２(&M)"};
    const char* const foulNames[2] = {"mnuFoulFTitle", "mnuFoulF2Title"};
    const char* const foulCaptions[2] = {"Fファウル(&Z)", "F2ファウル(&X)"};
    for (int t = 0; t < 2; ++t) {
        PopupMenu* top = new PopupMenu(QLatin1String(topNames[t][0]), QString::fromUtf8(topCaptions[t]), this);
        top->AddItem(cancelCaption);
        top->AddItem(separatorCaption);
        PopupMenu* two = top->AddSubmenu(twoItem, QLatin1String(topNames[t][1]), QStringLiteral("２ポイント"), twoCancel);
        PopupMenu* three =
            top->AddSubmenu(threeItem, QLatin1String(topNames[t][2]), QStringLiteral("３ポイント"), threeCancel);
        for (PopupMenu* shots : {two, three}) {
            shots->AddItem(cancelCaption);
            shots->AddItem(separatorCaption);
            // One item per place on court, including places that may have no player; unused ones
            // are hidden later, not removed, so an item's index keeps its meaning.
            for (int p = 1; p <= GameMemberCount; ++p)
                shots->AddItem(numberPrefix);
        }
        mnuTOPTitle_[t] = top;
        mnuTOPTwo_[t] = two;
        mnuTOPThree_[t] = three;

        PopupMenu* foul = new PopupMenu(QLatin1String(foulNames[t]), QString::fromUtf8(foulCaptions[t]), this);
        foul->AddItem(cancelCaption);
        foul->AddItem(separatorCaption);
        for (int k = 1; k <= RosterSize; ++k)
            foul->AddItem(numberPrefix);
        mnuFoulFTitle_[t] = foul;
    }
}

// Connects the buttons that open the popups and the popups' choices. For points the submenus are
// connected, not the top menu, because the choice of a player happens in them; a fighting-foul
// popup has no submenu and is connected itself.
void frmMain::WireRecording()
{
    ConsolePage& c = console_;
    ConnectGuarded(c.cmdTOP1, &QPushButton::clicked, this, [this] { cmdTOP1_Click(); });
    ConnectGuarded(c.cmdTOP2, &QPushButton::clicked, this, [this] { cmdTOP2_Click(); });
    ConnectGuarded(mnuTOPTwo_[0], &PopupMenu::Click, this, [this](int i) { mnuTOP1Two_Click(i); });
    ConnectGuarded(mnuTOPThree_[0], &PopupMenu::Click, this, [this](int i) { mnuTOP1Three_Click(i); });
    ConnectGuarded(mnuTOPTwo_[1], &PopupMenu::Click, this, [this](int i) { mnuTOP2Two_Click(i); });
    ConnectGuarded(mnuTOPThree_[1], &PopupMenu::Click, this, [this](int i) { mnuTOP2Three_Click(i); });
    for (int t = 0; t < 2; ++t)
        ConnectGuarded(c.CmdFFoul[t], &QPushButton::clicked, this, [this, t] { CmdFFoul_Click(t); });
    ConnectGuarded(mnuFoulFTitle_[0], &PopupMenu::Click, this, [this](int i) { mnuFoulF_Click(i); });
    ConnectGuarded(mnuFoulFTitle_[1], &PopupMenu::Click, this, [this](int i) { mnuFoulF2_Click(i); });
    ConnectGuarded(c.cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
}

// ---------------------------------------------------------------- turnover points

void frmMain::cmdTOP1_Click()
{
    PopupTurnOverPointMenu(0);
}

void frmMain::cmdTOP2_Click()
{
    PopupTurnOverPointMenu(1);
}

// Brings both submenus up to date with the players now on court and then opens the menu at the
// mouse pointer. Place 3, for example, is item 3 + 5 - 1 = 7 under two points and 3 + 8 - 1 = 10
// under three. A place without a number is hidden.
void frmMain::PopupTurnOverPointMenu(int t)
{
    for (int p = 1; p <= GameMemberCount; ++p) {
        const QString number = gmCurrent_->Team(t).GameMember(p).UniformNumberString();
        // Every numbered place is offered, whatever the player's fouls.
        for (const auto& [menu, item] : {std::pair{mnuTOPTwo_[t], p + twoFirstPlace - 1},
                                         std::pair{mnuTOPThree_[t], p + threeFirstPlace - 1}}) {
            menu->SetItemCaption(item, numberPrefix + number);
            menu->SetItemVisible(item, !number.isEmpty());
        }
    }
    mnuTOPTitle_[t]->Popup(QCursor::pos());
}

void frmMain::mnuTOP1Two_Click(int i)
{
    RecordTurnOverPoint(0, i, false);
}

void frmMain::mnuTOP1Three_Click(int i)
{
    RecordTurnOverPoint(0, i, true);
}

void frmMain::mnuTOP2Two_Click(int i)
{
    RecordTurnOverPoint(1, i, false);
}

void frmMain::mnuTOP2Three_Click(int i)
{
    RecordTurnOverPoint(1, i, true);
}

// Turns the chosen item back into a place and records the points for the player and for the team's
// turnover total. Item 9 of the three-point submenu gives 9 - 8 + 1 = 2, so place 2. The
// arithmetic must stay the reverse of the one in PopupTurnOverPointMenu, or the points go to the
// wrong player.
void frmMain::RecordTurnOverPoint(int t, int i, bool three)
{
    // The cancel item is tested first, so cancelling returns without asking PopupChoiceRecords().
    if (i == (three ? threeCancel : twoCancel) || !PopupChoiceRecords())
        return;
    Player& player = gmCurrent_->Team(t).GameMember(i - (three ? threeFirstPlace : twoFirstPlace) + 1);
    // One choice makes two calls on the player, the one ending in T first.
    if (three) {
        player.TreePointShotT();
        player.TreePointShot();
    } else {
        player.TwoPointShotT();
        player.TwoPointShot();
    }
    // The displays read the game, so they are refreshed after the player's calls above.
    console_.grdPlayers[t]->ShowResult();
    RefreshTeamScore(t);
    // Added to a running total the game keeps per team, apart from the player's own shots: a total
    // of 4 becomes 7 after a three. The sum is computed as int, hence the casts back to qint16.
    const qint16 points = three ? 3 : 2;
    if (t == 0)
        gmCurrent_->SetTeamATurnOverPoint(static_cast<qint16>(gmCurrent_->TeamATurnOverPoint() + points));
    else
        gmCurrent_->SetTeamBTurnOverPoint(static_cast<qint16>(gmCurrent_->TeamBTurnOverPoint() + points));
    PlaySwit001();
}

// ---------------------------------------------------------------- fighting fouls

void frmMain::CmdFFoul_Click(int t)
{
    // Remembers whose button was pressed. RecordFightingFoul takes its team from here and not from
    // an argument, so this must be set before the popup opens.
    FightingFoulTeam = static_cast<qint16>(t);
    BuildFightingFoulMenu(t);
    mnuFoulFTitle_[t]->Popup(QCursor::pos());
}

// Sets every slot afresh, so nothing remains from the last opening. A slot without a registered
// player is hidden; a player already thrown out stays visible but cannot be chosen. Slot 3 is item
// 3 + 2 - 1 = 4.
void frmMain::BuildFightingFoulMenu(int t)
{
    PopupMenu* menu = mnuFoulFTitle_[t];
    for (int k = 1; k <= RosterSize; ++k) {
        const Player& player = gmCurrent_->Team(t).Player(k);
        const int item = k + fightingFirstSlot - 1;
        menu->SetItemCaption(item, numberPrefix + player.UniformNumberString());
        menu->SetItemVisible(item, player.IsRegisted());
        menu->SetItemEnabled(item, !player.IsThownOut());
    }
}

void frmMain::mnuFoulF_Click(int i)
{
    FightingFoulChosen(0, i);
}

void frmMain::mnuFoulF2_Click(int i)
{
    FightingFoulChosen(1, i);
}

// Handles a choice from team t's popup; item 4 gives slot 4 - 2 + 1 = 3. The team in t and the one
// in FightingFoulTeam agree because CmdFFoul_Click sets the field and opens that same team's menu.
void frmMain::FightingFoulChosen(int t, int i)
{
    if (i == 0 || !PopupChoiceRecords())
        return;
    const int k = i - fightingFirstSlot + 1;
    // Tested before the foul is recorded, while the player's state is still the old one. The item
    // stays disabled until BuildFightingFoulMenu sets it again from that state.
    if (!gmCurrent_->Team(t).Player(k).IsThownOut())
        mnuFoulFTitle_[t]->SetItemEnabled(i, false);
    RecordFightingFoul(k);
    console_.CoachesGrid1->FFoulCoachesOnGrid(static_cast<qint16>(k));
    // Comes after the foul has been recorded, so that the gauge shows the new count.
    RefreshTeamFoul(t);
    PlaySwit001();
}

// Works on the team in FightingFoulTeam; k is the roster slot, counted from 1. A player with four
// fouls gets the F as his fifth; with five or more nothing is added, yet his team's grid is still
// redrawn and coloured.
void frmMain::RecordFightingFoul(int k)
{
    Player& player = gmCurrent_->Team(FightingFoulTeam).Player(k);
    // Literally five, not the rules' foul limit.
    if (player.FoulCount() < 5)
        player.Foul(QStringLiteral("F"));
    // The grid's foul cell shows the new count now, not at the next refresh.
    console_.grdPlayers[FightingFoulTeam]->ShowResult();
    console_.grdPlayers[FightingFoulTeam]->setFFoulResultColor(true);
}

// ---------------------------------------------------------------- undo

void frmMain::cmdUndo_Click()
{
    // The sound answers the button press: it plays before the removal and does not depend on
    // whether there was anything to remove.
    PlaySwit006();
    // No display is refreshed here; the refreshes that go with a removed entry are in
    // JournalEntryRemoved.
    gmCurrent_->Journal().RemoveLastTopic();
}
