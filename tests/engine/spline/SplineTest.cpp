/*
 * Attaches Spline components to objects and checks that lengths, positions, directions and bounds
 * come out in world space. SetPoints takes world points unless told Space::Self and keeps them
 * relative to the object, so a later change of the transform carries the curve along. Distances
 * are world distances too, also under a scale.
 */
#include "engine/spline/Spline.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Rotation.hpp"
#include "engine/scene/World.hpp"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A connection's curve from a to b, shaped as the track tools set it: at each end a tangent point half
// the span back towards the other end.
std::vector<engine::SplinePoint> Connection(const glm::vec3& a, const glm::vec3& b) {
    // The second point's outgoing handle rests on b, since no segment follows it.
    return {engine::SplinePoint::Mirrored(a, a - (b - a) * 0.5f), {b, b - (b - a) * 0.5f, b}};
}

}  // namespace

TEST(SplineTest, WorldPointsAreKeptLocallyAndMoveWithTheObject) {
    engine::World world;
    auto& level = world.CreateObject("level");
    level.transform().position({10.0f, 0.0f, 0.0f});
    level.transform().rotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));
    auto& spline = level.CreateChild("connection").AddComponent<engine::Spline>();

    // The level is at (10, 0, 0) and turned by 90 degrees, so the world point (13, 4, 0) is (4,
    // -3, 0) in local space. Only the placement set before this call enters that conversion.
    spline.SetPoints(Connection({10.0f, 0.0f, 0.0f}, {13.0f, 4.0f, 0.0f}));
    EXPECT_NEAR(spline.length(), 5.0f, 1e-4f);
    // Halfway along the length of 5: (10, 0) plus half of (3, 4).
    ExpectNear(spline.GetPositionAtDistance(2.5f), {11.5f, 2.0f, 0.0f});
    ExpectNear(spline.GetDirectionAtDistance(1.0f), {0.6f, 0.8f, 0.0f});

    level.transform().position({0.0f, 0.0f, 0.0f});
    ExpectNear(spline.GetPositionAtDistance(0.0f), {0.0f, 0.0f, 0.0f});
    // The distance is clamped to the end, which moved from (13, 4, 0) to (3, 4, 0) with the level.
    ExpectNear(spline.GetPositionAtDistance(99.0f), {3.0f, 4.0f, 0.0f});
    const engine::Bounds box = spline.bounds();
    ExpectNear(box.min, {0.0f, 0.0f, 0.0f});
    ExpectNear(box.max, {3.0f, 4.0f, 0.0f});
}

TEST(SplineTest, PointsGivenInLocalSpaceFollowTheTransform) {
    engine::World world;
    auto& object = world.CreateObject("connection");
    object.transform().rotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));
    auto& spline = object.AddComponent<engine::Spline>();
    spline.SetPoints(
        {engine::SplinePoint::Corner({0.0f, 0.0f, 0.0f}), engine::SplinePoint::Corner({2.0f, 0.0f, 0.0f})},
        engine::Space::Self);
    // Local (2, 0, 0) is not converted on the way in, so the quarter turn takes it to world (0, 2,
    // 0).
    ExpectNear(spline.GetPositionAtDistance(2.0f), {0.0f, 2.0f, 0.0f});
    ExpectNear(spline.GetDirectionAtDistance(0.5f), {0.0f, 1.0f, 0.0f});
}

TEST(SplineTest, AUniformScaleScalesTheLengthAndTheDistances) {
    engine::World world;
    auto& object = world.CreateObject("connection");
    auto& spline = object.AddComponent<engine::Spline>();
    spline.SetPoints(Connection({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}));
    // Set after the points; scaling first would have been cancelled out when the world points were
    // made local.
    object.transform().localScale({3.0f, 3.0f, 3.0f});

    EXPECT_NEAR(spline.length(), 6.0f, 1e-4f);
    // World distance 4.5 corresponds to 1.5 along the local curve of length 2, which the scale of
    // 3 brings back to x = 4.5.
    ExpectNear(spline.GetPositionAtDistance(4.5f), {4.5f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::length(spline.GetDirectionAtDistance(1.0f)), 1.0f, 1e-5f);
}
