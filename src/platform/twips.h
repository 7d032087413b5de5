#pragma once

// Twips: 15 to the pixel, whatever the screen, so layouts are reproducible.
constexpr int TwipsPerPixel = 15;
