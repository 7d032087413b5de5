#pragma once

#include <QtGlobal>

class Game;

// The minute of the running period for a time-out: 0 at its very start,
// otherwise the running minute counted from 1.
qint16 ElapsedMinuteOf(int periodMinutes, int secondsLeft);

// Computes the minute for the game's period (overtime length in an overtime)
// from the game clock's seconds left, read from the game's console, or from
// its TimeOnQuarter when it has none, and stores it in all seven ElapsedMinutes.
void ComputeElapsedMinutes(const Game& game);

// The shared minutes 0 to 6, all equal; any other index raises out of range.
qint16 ElapsedMinutes(int index);
