/*
 * Owns the single current game, which StartMainGame builds, CurrentGame hands out or raises an
 * error for when absent, and TermGame ends.
 */
#include "model/startup.h"

#include "model/demogame.h"
#include "model/game.h"
#include "util/errors.h"

#include <memory>

namespace {

std::unique_ptr<Game> MainGame;

} // namespace

Game& CurrentGame()
{
    if (!MainGame)
        RaiseInvalidArgument(QStringLiteral("CurrentGame"), QStringLiteral("ゲームがまだ作られていません。"));
    return *MainGame;
}

Game& StartMainGame()
{
    if (MainGame) {
        TermGame();
        MainGame.reset();
    }
    MainGame = std::make_unique<Game>();
    MainGame->Init();
    FillSampleGame(*MainGame);
    return *MainGame;
}

void TermGame()
{
    // The object itself is kept, so CurrentGame still returns it afterwards.
    if (MainGame)
        MainGame->Term();
}
