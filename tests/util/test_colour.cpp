/*
 * Tests the colour conversion and the two-value maximum and minimum. ColorToHsl writes hue in
 * degrees and the other two in percent through reference arguments, so each test sets them
 * beforehand and inspects them afterwards.
 */
#include "util/colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The low byte is red and the third byte blue, so 0x0000FF is red; 0x000080 gives lightness 128 /
// 255 / 2 = 25.1 percent.
struct HslCase {
    const char* name;
    quint32 color;
    float hue, saturation, lightness;
};

class ColorToHslTest : public ::testing::TestWithParam<HslCase> {};

TEST_P(ColorToHslTest, GivesHueSaturationLightness)
{
    const HslCase& c = GetParam();
    float h = -1, s = -1, l = -1;
    ColorToHsl(c.color, h, s, l);
    EXPECT_NEAR(h, c.hue, 0.05);
    EXPECT_NEAR(s, c.saturation, 0.05);
    EXPECT_NEAR(l, c.lightness, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Colours, ColorToHslTest, ::testing::Values(
    HslCase{"Red", 0x0000FF, 0, 100, 50},
    HslCase{"Green", 0x00FF00, 120, 100, 50},
    HslCase{"Blue", 0xFF0000, 240, 100, 50},
    HslCase{"Magenta", 0xFF00FF, 300, 100, 50},
    HslCase{"Band", 0xF8E4D8, 217.5f, 69.6f, 91.0f},
    HslCase{"DarkRedIsDimButSaturated", 0x000080, 0, 100, 25.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// Grey has no hue, so the 123 put in beforehand must come back unchanged.
TEST(ColorToHsl, GreyLeavesTheCallersHueAlone)
{
    for (quint32 grey : {0x000000u, 0xC0C0C0u, 0xBFBFBFu, 0xFFFFFFu}) {
        float h = 123.0f, s = -1, l = -1;
        ColorToHsl(grey, h, s, l);
        EXPECT_EQ(h, 123.0f) << std::hex << grey;
        EXPECT_EQ(s, 0.0f);
        EXPECT_NEAR(l, float(grey & 0xFF) / 255.0f * 100.0f, 1e-4);
    }
}

// 192 / 255 is 75.3 percent and 191 / 255 is 74.9, so these neighbours straddle 75.
TEST(ColorToHsl, GreysEitherSideOfThreeQuarters)
{
    float h = 0, s = 0, light192 = 0, light191 = 0;
    ColorToHsl(0xC0C0C0, h, s, light192);
    ColorToHsl(0xBFBFBF, h, s, light191);
    EXPECT_GT(light192, 75.0f);
    EXPECT_LE(light191, 75.0f);
}

// The two zeros compare equal, so only the sign bit tells which argument was returned.
TEST(MaxMinSingle, TieGivesFirstForMaxAndSecondForMin)
{
    const float zero = 0.0f, negZero = -0.0f;
    EXPECT_FALSE(std::signbit(MaxSingle(zero, negZero)));
    EXPECT_TRUE(std::signbit(MaxSingle(negZero, zero)));
    EXPECT_TRUE(std::signbit(MinSingle(zero, negZero)));
    EXPECT_FALSE(std::signbit(MinSingle(negZero, zero)));
    EXPECT_EQ(MaxSingle(1.5f, 2.5f), 2.5f);
    EXPECT_EQ(MaxSingle(2.5f, 1.5f), 2.5f);
    EXPECT_EQ(MinSingle(1.5f, 2.5f), 1.5f);
    EXPECT_EQ(MinSingle(2.5f, 1.5f), 1.5f);
}

} // namespace
