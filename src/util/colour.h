#pragma once

#include <QtGlobal>

// a unless b is greater: a tie gives the first argument.
float MaxSingle(float a, float b);

// a when it is less than b: a tie gives the second argument.
float MinSingle(float a, float b);

// Hue in degrees (0 to below 360), saturation and lightness in per cent of a
// 24-bit colour, red in the low byte. A grey leaves hue as the caller had it.
void ColorToHsl(quint32 color, float& hue, float& saturation, float& lightness);
