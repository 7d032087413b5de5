/*
 * Combines a player's two- and three-point figures into field goals and percentages.
 */
#include "reports/rostersums.h"

#include <cmath>

int FieldGoalsMade(const Player& player)
{
    return CheckedAdd(TwoPointsMade(player), ThreePointsMade(player), "Player.FieldGoalsMade");
}

int FieldGoalAttempts(const Player& player)
{
    return CheckedAdd(player.TwoPointShotTCount(), player.TreePointShotTCount(), "Player.FieldGoalAttempts");
}

qint64 ShotPercent(int made, int attempts)
{
    // The cast precedes the division, so 2 of 3 gives 66, not 0.
    return qint64(std::trunc(double(made) / double(attempts) * 100.0));
}
