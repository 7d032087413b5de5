/*
 * Gives the extern team index its single definition and starting value.
 */
#include "console/fightingfoulteam.h"

qint16 FightingFoulTeam = 0;
