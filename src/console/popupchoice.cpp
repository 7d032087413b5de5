/*
 * Lets popup choices record only until the current game ends.
 */
#include "console/popupchoice.h"

#include "model/game.h"

bool PopupChoiceRecords()
{
    return !CurrentGame().IsEnd();
}
