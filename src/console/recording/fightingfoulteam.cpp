/*
 * Defines the one shared FightingFoulTeam variable, which starts at team 0.
 */
#include "console/recording/fightingfoulteam.h"

qint16 FightingFoulTeam = 0;
