/*
 * Plays punch tweens with different durations, vibrato, elasticity and eases while tracking the z
 * offset from the start. The punch has to swing out to nearly its full strength, stay within the
 * rebound that its elasticity allows, and come back to the start value exactly.
 */
#include "engine/tween/PunchTween.hpp"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

struct PunchCase {
    const char* name;
    float duration;
    int vibrato;
    float elasticity;
    Ease ease;
};

class PunchTweenTest : public testing::TestWithParam<PunchCase> {};

TEST_P(PunchTweenTest, SwingsOutAndReturnsExactlyToTheStart) {
    const PunchCase& c = GetParam();
    TweenManager manager;
    const glm::vec3 start(1.0f, 2.0f, -0.18f);
    glm::vec3 position = start;
    manager
        .Punch<glm::vec3>([&] { return position; }, [&](glm::vec3 p) { position = p; },
                          glm::vec3(0, 0, -0.03f), c.duration, c.vibrato, c.elasticity)
        .SetEase(c.ease);
    float deepest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // 200 steps of a hundredth run for twice the duration, so the end state is also checked
        // for staying put. The second time argument is 0: the tween advances on the first alone.
        manager.Update(c.duration / 100.0f, 0.0f);
        deepest = std::min(deepest, position.z - start.z);
        highest = std::max(highest, position.z - start.z);
        EXPECT_EQ(glm::vec2(position), glm::vec2(start));  // only along the punch
    }
    EXPECT_EQ(position, start);
    // The samples can miss the peak and the ease shifts them, so a tenth of the strength is
    // allowed either way.
    EXPECT_NEAR(deepest, -0.03f, 0.003f);
    // Elasticity scales the swing to the far side: 1 allows 0.03, 0.5 allows 0.015 and 0 forbids
    // crossing the start.
    EXPECT_LE(highest, 0.03f * c.elasticity);
}

INSTANTIATE_TEST_SUITE_P(Punches, PunchTweenTest,
                         testing::Values(PunchCase{"ShortSink", 0.2f, 10, 1.0f, Ease::OutQuad},
                                         PunchCase{"ManySwings", 1.0f, 12, 1.0f, Ease::Linear},
                                         PunchCase{"Stiff", 1.0f, 12, 0.0f, Ease::Linear},
                                         PunchCase{"NoVibrato", 0.5f, 0, 0.5f, Ease::InOutSine}),
                         [](const testing::TestParamInfo<PunchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
