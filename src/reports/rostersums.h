#pragma once

#include "model/modelerror.h"
#include "model/player.h"
#include "model/team.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <limits>

// Team figures summed over the 18 roster slots, registered or not.

// Shots made, counted from the points they scored.
inline int TwoPointsMade(const Player& player) { return player.TwoPointShotScore() / 2; }
inline int ThreePointsMade(const Player& player) { return player.TreePointShotScore() / 3; }
int FieldGoalsMade(const Player& player);
int FieldGoalAttempts(const Player& player);
inline int TotalRebounds(const Player& player)
{
    return CheckedAdd(player.OffReboundCount(), player.DefReboundCount(), "Player.ReboundCount");
}

// made ÷ attempts × 100 in double precision, cut toward zero; no cap above
// 100. attempts must not be 0.
qint64 ShotPercent(int made, int attempts);

// The figure (a callable or a Player member) summed over slots 1 to 18 in 32 bits; leaving the range raises
// the overflow error.
template <class Figure>
int RosterSum(const Team& team, Figure figure, const char* source)
{
    int sum = 0;
    for (int slot = 1; slot <= RosterSize; ++slot)
        sum = CheckedAdd(sum, std::invoke(figure, team.Player(slot)), source);
    return sum;
}

// The same in 16 bits, as the comparison's counts are kept.
template <class Figure>
int RosterSum16(const Team& team, Figure figure, const char* source)
{
    int sum = 0;
    for (int slot = 1; slot <= RosterSize; ++slot) {
        sum = CheckedAdd(sum, std::invoke(figure, team.Player(slot)), source);
        if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max())
            RaiseOverflow(source);
    }
    return sum;
}
