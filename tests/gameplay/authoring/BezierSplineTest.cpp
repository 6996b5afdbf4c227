/*
 * Exercises splines of joined cubic segments: how moving a control point acts on the handles
 * around a joint, how curves are added and removed, and how length and distance lookup come out.
 * Several tests start from TwoCurves, whose points lie one unit apart in x, so results can be
 * worked out by hand. Length and lookup tests set the control points first and then call
 * RecalculateLength, which fills the distance table they read.
 */
#include "gameplay/authoring/BezierSpline.hpp"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Two segments: 0 (0,0) 1 (1,1) 2 (2,1) [3 (3,0)] 4 (4,1) 5 (5,1) 6 (6,0), joint 3 in the middle.
BezierSpline TwoCurves() {
    BezierSpline spline;
    // A new spline already holds one curve of four points; the added one shares point 3, which
    // gives seven points rather than eight.
    spline.AddCurve();
    return spline;
}

// One edit at a joint: the mode is set through modeAt, then the point moved goes to its new
// position, and the point checked is read back.
struct ModeCase {
    std::string name;
    int modeAt;  // the control point through which the mode is set
    BezierControlPointMode mode;
    int moved;
    glm::vec3 to;
    int checked;
    glm::vec3 expected;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) {
    return out << c.name;
}

class BezierSplineModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BezierSplineModeTest, MovingAControlPointKeepsTheJointMode) {
    const ModeCase& c = GetParam();
    BezierSpline spline = TwoCurves();
    spline.SetControlPointMode(c.modeAt, c.mode);
    spline.SetControlPoint(c.moved, c.to);
    ExpectNear(spline.GetControlPoint(c.checked), c.expected);
}

// Mirrored puts the far handle at 2 * joint - moved: 2 * (3, 0) - (2, 0.5) = (4, -0.5). Aligned
// takes over the direction but not the length: (1, -0.5) normalised is (0.8944, -0.4472), times
// sqrt(2) gives (1.2649, -0.6325) from the joint. Moving joint 3 up by 1 lifts point 4 from (4, 1)
// to (4, 2). An end joint has a handle on one side only, so point 0 or 6 stays put.
INSTANTIATE_TEST_SUITE_P(
    Modes, BezierSplineModeTest,
    ::testing::Values(ModeCase{"FreeLeavesTheFarSide",
                               3,
                               BezierControlPointMode::Free,
                               2,
                               {2.0f, 0.5f, 0.0f},
                               4,
                               {4.0f, 1.0f, 0.0f}},
                      ModeCase{"MirroredReflectsThroughTheJoint",
                               3,
                               BezierControlPointMode::Mirrored,
                               2,
                               {2.0f, 0.5f, 0.0f},
                               4,
                               {4.0f, -0.5f, 0.0f}},
                      ModeCase{"MirroredWorksFromTheFarSideToo",
                               4,
                               BezierControlPointMode::Mirrored,
                               4,
                               {4.0f, 2.0f, 0.0f},
                               2,
                               {2.0f, -2.0f, 0.0f}},
                      // Direction from point 2 through the joint, at the former distance sqrt(2) of point 4.
                      ModeCase{"AlignedKeepsTheFarDistance",
                               3,
                               BezierControlPointMode::Aligned,
                               2,
                               {2.0f, 0.5f, 0.0f},
                               4,
                               {3.0f + 1.2649111f, -0.6324555f, 0.0f}},
                      ModeCase{"MovingAJointCarriesItsNeighbours",
                               3,
                               BezierControlPointMode::Free,
                               3,
                               {3.0f, 1.0f, 0.0f},
                               4,
                               {4.0f, 2.0f, 0.0f}},
                      ModeCase{"TheFirstJointIsNeverEnforced",
                               1,
                               BezierControlPointMode::Mirrored,
                               1,
                               {1.0f, 3.0f, 0.0f},
                               0,
                               {0.0f, 0.0f, 0.0f}},
                      ModeCase{"TheLastJointIsNeverEnforced",
                               5,
                               BezierControlPointMode::Mirrored,
                               5,
                               {5.0f, 3.0f, 0.0f},
                               6,
                               {6.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

// Points 2, 3 and 4 share the mode of joint 3, while 1 belongs to joint 0 and 5 to joint 6, so
// those two keep Free.
TEST(BezierSplineTest, ModesAreSharedAroundEachJoint) {
    BezierSpline spline = TwoCurves();
    spline.SetControlPointMode(2, BezierControlPointMode::Aligned);
    EXPECT_EQ(spline.GetControlPointMode(3), BezierControlPointMode::Aligned);
    EXPECT_EQ(spline.GetControlPointMode(4), BezierControlPointMode::Aligned);
    EXPECT_EQ(spline.GetControlPointMode(1), BezierControlPointMode::Free);
    EXPECT_EQ(spline.GetControlPointMode(5), BezierControlPointMode::Free);
}

TEST(BezierSplineTest, AddCurveExtendsFromTheLastPointWithTheLastModeAndRemoveCurveUndoesIt) {
    BezierSpline spline = TwoCurves();
    spline.SetControlPointMode(6, BezierControlPointMode::Mirrored);
    spline.AddCurve();
    ASSERT_EQ(spline.ControlPointCount(), 10);
    EXPECT_EQ(spline.CurveCount(), 3);
    // The new points step on by one unit in x from (6, 0). The mirrored joint puts point 7 at 2 *
    // (6, 0) - (5, 1) = (7, -1), hence its separate check below.
    ExpectNear(spline.GetControlPoint(8), {8.0f, 1.0f, 0.0f});
    ExpectNear(spline.GetControlPoint(9), {9.0f, 0.0f, 0.0f});
    EXPECT_EQ(spline.Modes.back(), BezierControlPointMode::Mirrored);
    // The old end is now a mirrored joint, so the new first handle mirrors point 5.
    ExpectNear(spline.GetControlPoint(7), 2.0f * spline.GetControlPoint(6) - spline.GetControlPoint(5));

    spline.RemoveCurve();
    EXPECT_EQ(spline.ControlPointCount(), 7);
    EXPECT_EQ(spline.Modes.size(), 3u);
}

// Table entries lie vertexPathMinDistance apart and include distance 0, so a length of 3 at a
// spacing of 0.5 gives 3 / 0.5 + 1 = 7 entries.
struct LengthCase {
    std::string name;
    std::vector<glm::vec3> points;
    float vertexPathMinDistance;
    float length;
    std::size_t quantizedEntries;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
    return out << c.name;
}

class BezierSplineLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(BezierSplineLengthTest, MeasuresInTheBoardPlane) {
    const LengthCase& c = GetParam();
    BezierSpline spline;
    spline.ControlPoints(c.points);
    spline.VertexPathMinDistance = c.vertexPathMinDistance;
    spline.RecalculateLength();

    EXPECT_NEAR(spline.SplineLength(), c.length, 1e-4f);
    // ASSERT stops here on a wrong size, because front and back on an empty table would be
    // undefined behaviour.
    ASSERT_EQ(spline.QuantizedDistances().size(), c.quantizedEntries);
    EXPECT_FLOAT_EQ(spline.QuantizedDistances().front(), 0.0f);
    EXPECT_NEAR(spline.QuantizedDistances().back(),
                c.vertexPathMinDistance * static_cast<float>(c.quantizedEntries - 1), 1e-3f);
}

// DepthIsIgnored moves the handles by 5 in z and still expects 3, the length in x and y.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BezierSplineLengthTest,
    ::testing::Values(
        LengthCase{"Straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.5f, 3.0f, 7},
        LengthCase{"DepthIsIgnored", {{0, 0, 0}, {1, 0, 5}, {2, 0, -5}, {3, 0, 0}}, 0.5f, 3.0f, 7},
        LengthCase{"TwoStraightSegmentsAddUp",
                   {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}},
                   1.0f,
                   6.0f,
                   7}),
    [](const auto& info) { return info.param.name; });

// On a straight line with evenly spaced points, t is distance / length: 1.5 / 3 = 0.5 and 0.15 / 3
// = 0.05. A distance past the end, such as 3.5, gives 1.
TEST(BezierSplineTest, TForDistanceInterpolatesTheTableAndEndsAtOne) {
    BezierSpline spline;
    spline.ControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    spline.RecalculateLength();
    EXPECT_NEAR(spline.GetTForDistance(1.5f), 0.5f, 1e-4f);
    EXPECT_NEAR(spline.GetTForDistance(0.15f), 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(spline.GetTForDistance(3.5f), 1.0f);

    spline.StepsPerCurve = 0;  // a table of one entry says nothing
    spline.RecalculateLength();
    EXPECT_FLOAT_EQ(spline.GetTForDistance(0.0f), 1.0f);
}

// Here t spans the whole spline, so 0.5 is the joint and 0.25 the middle of the first segment.
// Values outside 0 to 1 give the end points.
TEST(BezierSplineTest, LocalPointsPickTheSegmentOfT) {
    const BezierSpline spline = TwoCurves();
    ExpectNear(spline.GetLocalPoint(0.5f), {3.0f, 0.0f, 0.0f});
    ExpectNear(spline.GetLocalPoint(1.0f), {6.0f, 0.0f, 0.0f});
    ExpectNear(spline.GetLocalPoint(4.0f), {6.0f, 0.0f, 0.0f});
    ExpectNear(spline.GetLocalPoint(-1.0f), {0.0f, 0.0f, 0.0f});
    ExpectNear(spline.GetLocalPoint(0.25f), {1.5f, 0.75f, 0.0f});
}

// The normal is perpendicular to the tangent and leans up as far as it can. A vertical tangent
// leaves no room for up, and -z is the expected answer. The binormal is the second argument
// crossed with the first: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
TEST(BezierSplineTest, NormalIsUpTurnedToFaceTheTangent) {
    ExpectNear(BezierSpline::GetNormal({1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
    ExpectNear(BezierSpline::GetNormal({0.0f, 1.0f, 1.0f}), {0.0f, 0.7071068f, -0.7071068f});
    ExpectNear(BezierSpline::GetNormal({0.0f, 1.0f, 0.0f}), {0.0f, 0.0f, -1.0f});
    ExpectNear(BezierSpline::GetBinormal({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), {0.0f, 0.0f, -1.0f});
}

}  // namespace
