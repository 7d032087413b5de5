#pragma once

// Layouts and grids measure in twips: 15 to the pixel whatever the screen,
// so that layouts are reproducible.
constexpr int TwipsPerPixel = 15;
