/*
 * Decides from the game's state at the moment of the call.
 */
#include "console/recording/popupchoice.h"

#include "model/game.h"

bool PopupChoiceRecords(const Game& game)
{
    return !game.IsEnd();
}
