/*
 * Moves a position along linear and Catmull-Rom paths and checks where it is as time passes.
 * Follow starts the tween on the fixture's manager, with a getter and setter bound to `position`.
 * The path begins at the current position, so a test that needs another start sets it before
 * calling Follow.
 */
#include "engine/tween/PathTween.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

class PathTweenTest : public testing::Test {
protected:
    // The fixed three seconds and the linear ease turn a path of three units into one unit per
    // second.
    TweenHandle Follow(std::vector<glm::vec3> points, PathType type) {
        return manager
            .Path([this] { return position; }, [this](glm::vec3 p) { position = p; }, std::move(points), 3.0f,
                  type)
            .SetEase(Ease::Linear);
    }

    TweenManager manager;
    glm::vec3 position{0.0f};
};

TEST_F(PathTweenTest, LinearPathRunsAtConstantSpeedFromTheCurrentPosition) {
    Follow({{1, 0, 0}, {1, 2, 0}}, PathType::Linear);  // three units long
    manager.Update(1.0f, 1.0f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    manager.Update(1.0f, 1.0f);
    // One unit went into the first leg and one into the second; equal time for both legs would
    // give y = 0.67 instead.
    EXPECT_NEAR(glm::distance(position, glm::vec3(1, 1, 0)), 0.0f, 1e-5f);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(position, glm::vec3(1, 2, 0));
}

TEST_F(PathTweenTest, FirstPointEqualToTheStartAddsNothing) {
    position = glm::vec3(0.5f, 0.5f, -0.5f);
    // The zero-length leg takes no time: the path is 3 units long, so one second moves y from 0.5
    // to 1.5.
    Follow({position, position + glm::vec3(0, 3, 0)}, PathType::Linear);
    manager.Update(1.0f, 1.0f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(0.5f, 1.5f, -0.5f)), 0.0f, 1e-5f);
}

TEST_F(PathTweenTest, CurvedPathPassesThroughEveryPointAndEndsOnTheLast) {
    const glm::vec3 corner(1, 0, 0);
    Follow({corner, {1, 1, 0}}, PathType::CatmullRom);
    float closest = 1.0f;
    for (int i = 0; i < 300; ++i) {
        manager.Update(0.01f, 0.01f);
        closest = std::min(closest, glm::distance(position, corner));
        EXPECT_GE(position.x, -0.2f);  // rounds the corner instead of running off
    }
    // A step is under 0.01 units on average, so a path through the corner leaves a sample this
    // close to it.
    EXPECT_LT(closest, 0.02f);
    EXPECT_EQ(position, glm::vec3(1, 1, 0));
}

}  // namespace
}  // namespace engine
