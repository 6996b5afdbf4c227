/*
 * Evaluates curves made of keys that hold time, value, incoming tangent and outgoing tangent.
 * Between two keys the expected numbers follow the cubic Hermite formula, with the left key's
 * outgoing and the right key's incoming tangent; outside the keys the nearest value holds. Further
 * cases cover unordered insertion, stepped segments and curves with fewer than two keys.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Key = AnimationCurve::Keyframe;

TEST(AnimationCurveTest, FlatTangentsGiveHermiteSmoothstep) {
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.84375f);
}

TEST(AnimationCurveTest, TangentsScaleWithTheSpanBetweenKeys) {
    // Slope 1 over a span of 2 is a straight line; the tangents are per unit of time, not of span.
    const AnimationCurve curve({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    // Time 0.5 is a quarter of the span. The terms 0.3125 + 0.28125 - 0.09375 give 0.5 because
    // both tangents are multiplied by the span of 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5f);
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSortedAndOutsideValuesHold) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 0.0f, -4.0f, 0.0f});
    curve.AddKey({0.0f, 0.0f, 0.0f, 4.0f});
    curve.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    // Both sides give 0.75: 0.5 from the values plus 0.125 * 0.5 * 4 = 0.25 from the steep
    // tangent.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), curve.Evaluate(0.75f));  // the jump is symmetric
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0.0f, 2.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    // The hold lasts right up to the next key, whose own value applies from its exact time.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, EmptyCurveIsZeroAndSingleKeyIsConstant) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Key{0.5f, 7.0f}}).Evaluate(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Key{0.5f, 7.0f}}).Evaluate(1.0f), 7.0f);
}

}  // namespace
}  // namespace engine
