/*
 * Samples an image on a three-pixel grid and counts the samples that are not pure white.
 */
#include "console/support/inkedpixels.h"

#include <QImage>

int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return inked;
}
