/*
 * Converts twips to whole pixels: 22 gives 1, 22.5 gives 2.
 */
#include "util/twips.h"

#include <cmath>

int PixelsFromTwips(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
