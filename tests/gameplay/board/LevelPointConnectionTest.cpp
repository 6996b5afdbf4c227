/*
 * Checks a connection between two points that carries a spline: its length, headings, positions
 * and its answers about either end. The fixture builds the points in a world, gives the connection
 * its spline and then calls Init with both ends. Distances run from the first point to the second,
 * and headings from the second point are reversed.
 */
#include "gameplay/board/LevelPointConnection.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.hpp"
#include "engine/spline/Spline.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/TrackAngles.hpp"

namespace {

class LevelPointConnectionTest : public ::testing::Test {
protected:
    LevelPoint& MakePoint(const char* name, const glm::vec3& position) {
        engine::GameObject& object = world.CreateObject(name);
        // The position is set before any connection is made, as the curve built by Init runs
        // between the points' positions.
        object.transform().position(position);
        return object.AddComponent<LevelPoint>();
    }
    LevelPointConnection& Connect(LevelPoint& a, LevelPoint& b) {
        engine::GameObject& object = world.CreateObject("Connection");
        auto& connection = object.AddComponent<LevelPointConnection>();
        // The spline is assigned before Init, so that Init has a curve to shape.
        connection.Spline = &object.AddComponent<engine::Spline>();
        connection.Init(a, b);
        return connection;
    }

    engine::World world;
};

TEST_F(LevelPointConnectionTest, HeadingsFromBAreOppositeToTheCurve) {
    LevelPoint& a = MakePoint("A", {0, 0, 0});
    LevelPoint& b = MakePoint("B", {1, 0, 0});
    LevelPointConnection& connection = Connect(a, b);

    EXPECT_NEAR(connection.Length(), 1.0f, 1e-4f);
    EXPECT_NEAR(connection.GetStartAngle(&a), 0.0f, 1e-3f);
    // The turn is exactly half a circle, where 180 and -180 mean the same, so its sign is dropped.
    EXPECT_NEAR(std::abs(TrackAngles::DeltaAngle(connection.GetStartAngle(&a), connection.GetStartAngle(&b))),
                180.0f, 1e-3f);
    EXPECT_NEAR(connection.GetPositionForDistance(0.25f).x, 0.25f, 1e-4f);
    // Beyond the ends the curve answers its nearer end.
    EXPECT_NEAR(connection.GetPositionForDistance(1.1f).x, 1.0f, 1e-4f);
    EXPECT_NEAR(connection.GetAngle(&b, -0.1f), connection.GetStartAngle(&b), 1e-3f);
}

// The lookup compares with the first end alone: whatever is not a gets the answers for b, so its
// other end is a and its direction is -1.
TEST_F(LevelPointConnectionTest, APointThatIsNeitherEndCountsAsB) {
    LevelPoint& a = MakePoint("A", {0, 0, 0});
    LevelPoint& b = MakePoint("B", {0, 2, 0});
    LevelPoint& stranger = MakePoint("C", {5, 5, 0});
    LevelPointConnection& connection = Connect(a, b);

    EXPECT_EQ(connection.GetOther(&a), &b);
    EXPECT_EQ(connection.GetOther(&b), &a);
    EXPECT_EQ(connection.GetOther(&stranger), &a);
    EXPECT_EQ(connection.GetMoveDirection(&a), 1.0f);
    EXPECT_EQ(connection.GetMoveDirection(&b), -1.0f);
    EXPECT_EQ(connection.GetMoveDirection(&stranger), -1.0f);
    // B lies above A, so a marble leaving B heads straight down.
    EXPECT_NEAR(connection.GetStartAngle(&b), -90.0f, 1e-3f);
}

// Init is skipped here too; length and angle must still answer 0, even for a null point.
TEST_F(LevelPointConnectionTest, AConnectionWithoutASplineIsEmpty) {
    LevelPointConnection& connection = world.CreateObject("Bare").AddComponent<LevelPointConnection>();
    EXPECT_EQ(connection.Length(), 0.0f);
    EXPECT_EQ(connection.GetAngle(nullptr, 0.0f), 0.0f);
}

}  // namespace
