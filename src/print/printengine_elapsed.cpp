#include "print/printengine.h"

#include "model/elapsedtime.h"
#include "model/game.h"

// Kept apart from the drawing code, so that only callers of it link the model.
void PrintEngine::AnElapsedTime()
{
    ComputeElapsedMinutes(CurrentGame());
}
