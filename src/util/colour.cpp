/*
 * Splits a colour into its three channels and derives hue, saturation and lightness from the
 * largest and smallest of them.
 */
#include "util/colour.h"

float MaxSingle(float a, float b)
{
    return a < b ? b : a;
}

float MinSingle(float a, float b)
{
    return a < b ? a : b;
}

void ColorToHsl(quint32 color, float& hue, float& saturation, float& lightness)
{
    const float r = float(color & 0x0000FFu) / 255.0f;
    const float g = float(color & 0x00FF00u) / 256.0f / 255.0f;
    const float b = float(color & 0xFF0000u) / 65536.0f / 255.0f;
    const float max = MaxSingle(MaxSingle(r, g), b);
    const float min = MinSingle(MinSingle(r, g), b);
    const float diff = max - min;

    lightness = (max + min) / 2.0f;
    if (max == min)
        saturation = 0.0f;
    else if (lightness <= 0.5f)
        saturation = diff / (max + min);
    else
        saturation = diff / (2.0f - max - min);

    // A grey has a diff of 0, which must not become a divisor.
    if (saturation != 0.0f) {
        float h = 0.0f;
        if (max == r)
            h = (g - b) / diff;
        else if (max == g)
            h = (b - r) / diff + 2.0f;
        else
            h = (r - g) / diff + 4.0f;
        h *= 60.0f;
        // Red with more blue than green falls below zero: 0x8000FF gives about -30, which becomes
        // 330.
        if (h < 0.0f)
            h += 360.0f;
        hue = h;
    }
    saturation *= 100.0f;
    lightness *= 100.0f;
}
