#pragma once

// Layouts and grids are given in twips: 15 to the pixel, whatever the
// screen, so that they come out the same everywhere.
constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
int PixelsFromTwips(double twips);
constexpr int TwipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }
