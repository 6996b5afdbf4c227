/*
 * Checks the helpers that replace one colour channel and the saturation that blends a colour with
 * its gray.
 */
#include "model/contexts/ColorExtension.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ColorExtensionTest, WithReplacesOneChannel) {
    const engine::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(ColorExtension::WithR(c, 1.0f), engine::Color(1.0f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ColorExtension::WithG(c, 1.0f), engine::Color(0.1f, 1.0f, 0.3f, 0.4f));
    EXPECT_EQ(ColorExtension::WithB(c, 1.0f), engine::Color(0.1f, 0.2f, 1.0f, 0.4f));
    EXPECT_EQ(ColorExtension::WithA(c, 0.0f), engine::Color(0.1f, 0.2f, 0.3f, 0.0f));
}

TEST(ColorExtensionTest, SaturationMovesBetweenTheGrayAndTheColour) {
    // The result is gray + saturation * (channel - gray), with alpha passed through. Pure red has
    // gray 0.3, so a saturation of 2 gives 0.3 + 2 * 0.7 = 1.7 for red and 0.3 - 2 * 0.3 = -0.3
    // for the others: nothing is clamped.
    const struct {
        engine::Color c;
        float saturation;
        engine::Color expected;
    } cases[] = {
        // Exactly the single-precision weight: the gray of pure red is 0.3f.
        {{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f, {0.3f, 0.3f, 0.3f, 1.0f}},
        {{0.2f, 0.6f, 0.9f, 0.5f}, 1.0f, {0.2f, 0.6f, 0.9f, 0.5f}},
        {{0.0f, 0.0f, 1.0f, 1.0f}, 0.0f, {0.11f, 0.11f, 0.11f, 1.0f}},
        {{1.0f, 0.0f, 0.0f, 1.0f}, 2.0f, {1.7f, -0.3f, -0.3f, 1.0f}},
    };
    for (const auto& each : cases) {
        const engine::Color result = ColorExtension::Saturation(each.c, each.saturation);
        EXPECT_FLOAT_EQ(result.r, each.expected.r);
        EXPECT_FLOAT_EQ(result.g, each.expected.g);
        EXPECT_FLOAT_EQ(result.b, each.expected.b);
        EXPECT_EQ(result.a, each.expected.a);
    }
    // Compared exactly, since EXPECT_FLOAT_EQ above would accept a neighbouring float.
    EXPECT_EQ(ColorExtension::Saturation({1.0f, 0.0f, 0.0f, 1.0f}, 0.0f).r, 0.3f);
}

}  // namespace
