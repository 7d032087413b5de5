#pragma once

// Two games that differ in both files, for the crash tests of saving.

#include "model/game.h"
#include "model/startup.h"

namespace filetest {

// Variant 0 is the demonstration game as at start-up. Variant 1 renumbers
// player #4 of team A to #44 (his entries follow him), renames the team and
// records one more basket of his: its game file read with the other's journal
// credits his points to nobody or is refused.
inline Game& SaveVariant(int variant)
{
    Game& game = StartMainGame();
    if (variant == 1) {
        game.Team(0).Player(1).SetUniformNumber(44);
        game.Team(0).SetName(QStringLiteral("改名した大学"));
        game.Journal().AddTopic(QuarterCode::First, QTime(0, 3, 21), 0, QStringLiteral("A"), 44,
                                TopicTypeCode::TwoPointShot, {}, {});
    }
    return game;
}

} // namespace filetest
