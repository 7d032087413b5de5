#pragma once

class QImage;

// Pixels that are not white, every third one in each direction: enough to
// tell a drawn page from a blank one.
int InkedPixels(const QImage& image);
