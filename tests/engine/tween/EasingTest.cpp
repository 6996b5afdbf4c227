/*
 * Checks what an Easing returns for normalized time when it is default-built, wraps a curve or
 * wraps a function.
 */
#include "engine/tween/Easing.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EasingTest, DefaultIsOutQuad) {
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), 0.75f);
}

TEST(EasingTest, CurveIsReadOverItsOwnTimeRange) {
    // Authored over two seconds: normalized 0.5 reads the curve at 1.
    const Easing easing(AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 4.0f, 1.0f, 1.0f}}));
    // The equal tangents cancel halfway, leaving (0 + 4) / 2 = 2. Values are not rescaled, so the
    // end gives the last key's 4.
    EXPECT_FLOAT_EQ(easing.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(easing.Evaluate(1.0f), 4.0f);
}

TEST(EasingTest, CurveWithoutKeysIsLinear) {
    EXPECT_FLOAT_EQ(Easing(AnimationCurve()).Evaluate(0.3f), 0.3f);
}

TEST(EasingTest, FunctionIsCalledWithNormalizedTime) {
    const Easing easing([](float t) { return t * t * t; });
    EXPECT_FLOAT_EQ(easing.Evaluate(0.5f), 0.125f);
}

}  // namespace
}  // namespace engine
