/*
 * Checks how tweens compute values of different types and how they choose their two ends. PlayTo
 * covers the getter and setter route for a given type with a single update, while the later tests
 * go through From, SetRelative and Value, where the start does not simply come from the getter.
 */
#include "engine/tween/ValueTween.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Color.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// Plays a linear tween of `value` to `end` over one second and returns it after `time`.
template <class T>
T PlayTo(T value, T end, float time) {
    // Local manager and by-reference captures live exactly as long as this call, so nothing
    // outlasts `value`, which is the function's own copy.
    TweenManager manager;
    manager.To<T>([&] { return value; }, [&](T v) { value = v; }, end, 1.0f).SetEase(Ease::Linear);
    manager.Update(time, time);
    return value;
}

TEST(ValueTweenTest, InterpolatesEveryValueType) {
    EXPECT_EQ(PlayTo(0, 10, 0.25f), 3);  // 2.5 rounds away from zero
    EXPECT_EQ(PlayTo(glm::vec2(0.0f), glm::vec2(2.0f, -4.0f), 0.5f), glm::vec2(1.0f, -2.0f));
    EXPECT_EQ(PlayTo(glm::vec3(1.0f), glm::vec3(3.0f), 0.5f), glm::vec3(2.0f));
    EXPECT_EQ(PlayTo(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 0.5f), Color(0.5f, 0.25f, 0, 0.5f));
}

TEST(ValueTweenTest, QuaternionTakesTheShorterArc) {
    const glm::quat start(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat end = glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 0, 1));  // same as -90
    const glm::quat half = PlayTo(start, end, 0.5f);
    const glm::quat expected = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, hence the absolute value. The longer
    // arc would stop at 135 degrees, half a turn away from -45, where the dot product is 0.
    EXPECT_NEAR(std::abs(glm::dot(half, expected)), 1.0f, 1e-5f);
}

struct EndsCase {
    const char* name;
    bool relative;
    bool from;
    float immediately;  // the value right after the tween is made
    float atEnd;
};

class ValueTweenEndsTest : public testing::TestWithParam<EndsCase> {};

TEST_P(ValueTweenEndsTest, RelativeAndFromChooseTheEnds) {
    const EndsCase& c = GetParam();
    TweenManager manager;
    float value = 2.0f;
    TweenHandle tween = manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f);
    // Set before From, which moves the value at once and so already needs to know how the end is
    // meant. With both, the value jumps to 2 + 3 = 5 and then returns to 2.
    tween.SetRelative(c.relative);
    if (c.from) {
        tween.From();
    }
    EXPECT_FLOAT_EQ(value, c.immediately);
    manager.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, c.atEnd);
}

INSTANTIATE_TEST_SUITE_P(Ends, ValueTweenEndsTest,
                         testing::Values(EndsCase{"To", false, false, 2.0f, 3.0f},
                                         EndsCase{"Relative", true, false, 2.0f, 5.0f},
                                         EndsCase{"From", false, true, 3.0f, 2.0f},
                                         EndsCase{"RelativeFrom", true, true, 5.0f, 2.0f}),
                         [](const testing::TestParamInfo<EndsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ValueTweenTest, VirtualValueReportsEveryStepAndEndsExactly) {
    TweenManager manager;
    std::vector<float> seen;
    manager.Value(4.0f, 10.9f, 3.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    for (int i = 0; i < 3; ++i) {
        manager.Update(1.0f, 1.0f);
    }
    // One report per update and none when the tween is made. The first is 4 + 6.9 / 3 = 6.3; the
    // last must equal the given end exactly.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 6.3f);
    EXPECT_EQ(seen[2], 10.9f);
}

}  // namespace
}  // namespace engine
