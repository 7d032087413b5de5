/*
 * Tops up the demonstration game's 150 entries by replaying a fixed cycle of six actions, moving
 * to the next period every 12 steps. The sequence depends only on n, so runs are comparable.
 */
#include "biggame.h"

#include "model/game.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"

#include <QTime>

Game& MainGameWithEntries(int n)
{
    Game& game = StartMainGame();
    int added = 0;
    for (int i = 0; added + 150 < n; ++i) {
        Team& team = game.Team(i % 2);
        Player& player = team.GameMember(1 + (i / 2) % 5);
        game.SetQuarter(1 + (i / 12) % 6);
        game.SetTimeOnQuarter(QTime(0, 0, 0).addSecs(i % 600));
        switch (i % 6) {
        case 0: player.TwoPointShotT(); break;
        case 1: player.TwoPointShot(); break;
        case 2: player.TreePointShotT(); break;
        case 3: player.OffRebound(); break;
        case 4: player.Assist(); break;
        default: {
            // Bench player 12 in for the one on court, and back out again.
            const int out = player.UniformNumber();
            team.MemberChange(out, 12);
            team.MemberChange(12, out);
            // With the shared increment below, the two changes count as four entries, so the total
            // can pass n: 157 ends at 159.
            added += 3;
            break;
        }
        }
        ++added;
    }
    game.SetQuarter(QuarterCode::Practice);
    return game;
}
