#include "console/recording/popupchoice.h"

#include "model/game.h"

bool PopupChoiceRecords()
{
    return !CurrentGame().IsEnd();
}
