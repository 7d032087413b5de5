#pragma once

#include <QtGlobal>

// Team index (0 or 1) of the last fighting-foul button pressed; 0 before the
// first press. Written by the main window, read by the players grids and the
// coaches grid when they follow up a fighting foul.
extern qint16 FightingFoulTeam;
