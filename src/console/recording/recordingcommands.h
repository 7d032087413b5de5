#pragma once

#include "console/recording/consolepage.h"

#include <QObject>
#include <QPointer>

#include <array>

class Game;
class PopupMenu;
class QWidget;

// What the recording commands need of the window around them: the score
// board's displays of one team.
class RecordingCommandsHost
{
public:
    virtual ~RecordingCommandsHost() = default;

    virtual void RefreshTeamScore(int t) = 0;
    virtual void RefreshTeamFoul(int t) = 0;
};

// Recording from the console page's own buttons, team A at index 0: points
// after turnovers and fighting fouls through their popups, and undo. It
// builds the popups and wires the page's buttons to them.
class RecordingCommands : public QObject
{
    Q_OBJECT

public:
    // The popups belong to menuOwner; the host is kept by reference.
    RecordingCommands(const ConsolePage& page, RecordingCommandsHost& host, QWidget* menuOwner);

    // The game recorded into.
    void SetGame(Game* game) { game_ = game; }

    // Points after turnovers: cmdTOP1 (t 0) and cmdTOP2 (t 1) open the
    // popup; an item i of its two-point or three-point submenu records.
    void cmdTOP_Click(int t);
    void mnuTOPTwo_Click(int t, int i);
    void mnuTOPThree_Click(int t, int i);

    // Fighting fouls: CmdFFoul(t) opens team t's popup of its roster; item
    // i records for roster slot i - 1.
    void CmdFFoul_Click(int t);
    void BuildFightingFoulMenu(int t);
    void mnuFoulF_Click(int t, int i);
    // A fighting foul for roster slot k of team t: "F" unless he has five
    // fouls already, and his grid repainted either way.
    void RecordFightingFoul(int t, int k);
    // The team of the last fighting-foul button pressed; 0 before the first.
    int FightingFoulTeam() const { return fightingFoulTeam_; }

    void cmdUndo_Click();

private:
    Game& game() const;
    void RecordTurnOverPoint(int t, int i, bool three);

    ConsolePage page_;
    RecordingCommandsHost& host_;
    QPointer<Game> game_;
    int fightingFoulTeam_ = 0;
    std::array<PopupMenu*, 2> mnuTOPTitle_{};
    std::array<PopupMenu*, 2> mnuTOPTwo_{};
    std::array<PopupMenu*, 2> mnuTOPThree_{};
    std::array<PopupMenu*, 2> mnuFoulFTitle_{};
};
