#pragma once

#include <array>

class ClockSpinner;
class CoachesGrid;
class FoulGauge;
class Game;
class PlayersGrid;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the console page ("ゲーム記録"), team A at index 0. They
// belong to the page; the window wires them.
struct ConsolePage
{
    // Builds every control of the page onto it from the page's layout table;
    // the coaches grid shows the game's coaches.
    static ConsolePage Build(QWidget* page, Game& game);

    std::array<FoulGauge*, 2> gauFoul{};
    std::array<PlayersGrid*, 2> grdPlayers{};
    CoachesGrid* CoachesGrid1 = nullptr;
    QLabel* lblQuarter = nullptr;
    QLabel* lblGameTime = nullptr;
    ClockSpinner* vsGameTime = nullptr;
    QPushButton* cmdGameStart = nullptr;
    QPushButton* cmdGamePause = nullptr;
    QLabel* lblShotClock = nullptr;
    QLabel* lbl24Second = nullptr;
    ClockSpinner* vs24Second = nullptr;
    QFrame* Shape8 = nullptr;
    QPushButton* cmd24Reset = nullptr;
    QPushButton* cmdUndo = nullptr;
    std::array<QPushButton*, 2> cmdTimeOut{};
    std::array<QLabel*, 2> lblTimeOut{};
    std::array<ClockSpinner*, 2> vsTimeOut{};
    std::array<QComboBox*, 2> CmbDeffenceStyle{};
    std::array<QPushButton*, 2> CmdFFoul{};
    QPushButton* cmdTOP1 = nullptr;
    QPushButton* cmdTOP2 = nullptr;
};
