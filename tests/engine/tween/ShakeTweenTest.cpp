/*
 * Checks that a shake stays within its strength, ends on its start value and is determined by the
 * manager's seed. Wiggle plays one shake and returns the sampled positions, which the tests
 * inspect or compare.
 */
#include "engine/tween/ShakeTween.hpp"

#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// The positions a 0.2 s wiggle of strength 0.03 passes through, frame by frame.
std::vector<glm::vec3> Wiggle(std::uint32_t seed, glm::vec3 start) {
    // A new manager for each call keeps the random numbers drawn by one run from shifting those of
    // the next.
    TweenManager manager;
    manager.Seed(seed);
    glm::vec3 position = start;
    manager.Shake<glm::vec3>([&] { return position; }, [&](glm::vec3 p) { position = p; }, 0.2f,
                             glm::vec3(0.03f), 30, 90.0f, true);
    std::vector<glm::vec3> path;
    // 15 frames of 1/60 s last 0.25 s, past the 0.2 s shake, so the last sample is the end state.
    for (int i = 0; i < 15; ++i) {
        manager.Update(1.0f / 60.0f, 0.0f);
        path.push_back(position);
    }
    return path;
}

TEST(ShakeTweenTest, StaysWithinItsStrengthAndEndsOnTheStart) {
    const glm::vec3 start(2.0f, -1.0f, -0.18f);
    const std::vector<glm::vec3> path = Wiggle(1, start);
    bool moved = false;
    for (const glm::vec3& p : path) {
        // Strength applies per axis, so the farthest point is 0.03 * sqrt(3), about 0.052, from
        // the start.
        EXPECT_LE(glm::distance(p, start), 0.03f * 1.7321f + 1e-6f);  // the corner of the strength box
        // A shake that does nothing would pass the distance check, so some movement is required
        // too.
        moved = moved || p != start;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(path.back(), start);
}

TEST(ShakeTweenTest, SameSeedReplaysTheSameShake) {
    EXPECT_EQ(Wiggle(42, glm::vec3(0.0f)), Wiggle(42, glm::vec3(0.0f)));
    EXPECT_NE(Wiggle(42, glm::vec3(0.0f)), Wiggle(43, glm::vec3(0.0f)));
}

}  // namespace
}  // namespace engine
