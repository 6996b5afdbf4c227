/*
 * Measures Bezier paths by arc length and compares positions, directions and bounds with shapes
 * whose geometry is known exactly. SetPoints takes points with an incoming and an outgoing handle,
 * and neighbouring points form one cubic segment. Queries by distance go through a sampled table,
 * which must follow when the points change. Straight lines test the even spacing, circle arcs the
 * accuracy, and short or degenerate point lists the edge cases.
 */
#include "engine/spline/BezierPath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {

// The usual cubic approximation of a circle arc of 90 degrees: handles at k * r along the tangents.
constexpr float kQuarterHandle = 0.5522847498f;

// Runs counterclockwise from (r, 0) to (0, r). Each point lists its position, its incoming handle
// and its outgoing handle, so only the first point's outgoing and the second point's incoming
// handle shape the arc.
engine::BezierPath QuarterCircle(float radius,
                                 int samplesPerSegment = engine::BezierPath::kDefaultSamplesPerSegment) {
    engine::BezierPath path;
    path.samplesPerSegment(samplesPerSegment);
    const float h = kQuarterHandle * radius;
    path.SetPoints({
        {{radius, 0.0f, 0.0f}, {radius, -h, 0.0f}, {radius, h, 0.0f}},
        {{0.0f, radius, 0.0f}, {h, radius, 0.0f}, {-h, radius, 0.0f}},
    });
    return path;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(BezierPathTest, AStraightLineWithUnevenHandlesIsMeasuredByArcLength) {
    const glm::vec3 a(0.0f, 0.0f, 0.0f);
    const glm::vec3 b(3.0f, 4.0f, 0.0f);
    engine::BezierPath path;
    // Both handles at the middle: the parameter runs slowly at the ends, quickly in between.
    path.SetPoints({engine::SplinePoint::Mirrored(a, a - (b - a) * 0.5f),
                    engine::SplinePoint::Mirrored(b, b - (b - a) * 0.5f)});
    engine::BezierPath corners;
    // Shapes the same curve as the mirrored version, with the outer handles resting on their
    // points, so both paths must give the same answers.
    corners.SetPoints({{a, a, (a + b) * 0.5f}, {b, (a + b) * 0.5f, b}});

    for (const engine::BezierPath* line : {&path, &corners}) {
        EXPECT_NEAR(line->length(), 5.0f, 1e-5f);
        for (float d : {0.0f, 0.5f, 1.0f, 2.5f, 4.0f, 5.0f}) {
            // The line from (0, 0) to (3, 4) has length 5 and direction (0.6, 0.8). Distance 2.5
            // must give (1.5, 2), however unevenly the curve parameter runs.
            ExpectNear(line->PositionAtDistance(d), glm::vec3(0.6f, 0.8f, 0.0f) * d, 1e-5f);
            ExpectNear(line->DirectionAtDistance(d), {0.6f, 0.8f, 0.0f}, 1e-5f);
        }
    }
}

// The parameter is the number of table samples per segment.
class QuarterCircleTest : public ::testing::TestWithParam<int> {};

TEST_P(QuarterCircleTest, LengthIsWithinATenthOfAPercentAndPositionsFollowTheArc) {
    const float radius = 2.0f;
    const engine::BezierPath path = QuarterCircle(radius, GetParam());
    // A quarter of the circumference: for radius 2 about 3.1416, which leaves a tolerance of about
    // 0.003.
    const float trueLength = glm::half_pi<float>() * radius;

    EXPECT_NEAR(path.length(), trueLength, trueLength * 0.001f);
    for (int i = 0; i <= 8; ++i) {
        const float d = trueLength * static_cast<float>(i) / 8.0f;
        // Arc length divided by radius is the angle. For i = 4, d is about 1.571 and the angle
        // about 0.785, or 45 degrees, so the point is near (1.414, 1.414).
        const float angle = d / radius;
        ExpectNear(path.PositionAtDistance(d), {radius * std::cos(angle), radius * std::sin(angle), 0.0f},
                   radius * 1e-3f);
        ExpectNear(path.DirectionAtDistance(d), {-std::sin(angle), std::cos(angle), 0.0f}, 2e-3f);
        EXPECT_NEAR(glm::length(path.DirectionAtDistance(d)), 1.0f, 1e-5f);
    }
}

// Even 2 samples must meet the same tolerances, so accuracy cannot rest on a dense table alone.
INSTANTIATE_TEST_SUITE_P(SamplesPerSegment, QuarterCircleTest, ::testing::Values(2, 8, 32));

TEST(BezierPathTest, DistancesBeyondTheEndsAnswerTheEnds) {
    const engine::BezierPath path = QuarterCircle(1.0f);
    // Distances outside the path are clamped to its ends, not extrapolated along the tangent.
    ExpectNear(path.PositionAtDistance(-0.3f), {1.0f, 0.0f, 0.0f}, 1e-6f);
    ExpectNear(path.DirectionAtDistance(-0.3f), {0.0f, 1.0f, 0.0f}, 1e-6f);
    ExpectNear(path.PositionAtDistance(path.length() + 0.3f), {0.0f, 1.0f, 0.0f}, 1e-6f);
    ExpectNear(path.DirectionAtDistance(path.length() + 0.3f), {-1.0f, 0.0f, 0.0f}, 1e-6f);
}

TEST(BezierPathTest, SegmentsJoinIntoOneDistanceRange) {
    const float radius = 1.5f;
    const float h = kQuarterHandle * radius;
    engine::BezierPath path;
    path.SetPoints({
        {{radius, 0.0f, 0.0f}, {radius, -h, 0.0f}, {radius, h, 0.0f}},
        {{0.0f, radius, 0.0f}, {h, radius, 0.0f}, {-h, radius, 0.0f}},
        {{-radius, 0.0f, 0.0f}, {-radius, h, 0.0f}, {-radius, -h, 0.0f}},
    });
    const float half = glm::pi<float>() * radius;

    EXPECT_EQ(path.segmentCount(), 2u);
    EXPECT_NEAR(path.length(), half, half * 0.001f);
    // Half the length falls on the join of the two segments, where the distance has to carry over
    // from one to the next.
    ExpectNear(path.PositionAtDistance(half * 0.5f), {0.0f, radius, 0.0f}, 1e-3f);
    // Three quarters of the half circle is 135 degrees, so x and y are -r and r times the root of
    // one half, about -1.061 and 1.061.
    ExpectNear(path.PositionAtDistance(half * 0.75f),
               {-radius * std::sqrt(0.5f), radius * std::sqrt(0.5f), 0.0f}, 2e-3f);
    const engine::Bounds box = path.bounds();
    // The outermost handles lie at y = -h, about -0.83. A minimum of 0 shows that they do not
    // widen the box.
    ExpectNear(box.min, {-radius, 0.0f, 0.0f}, 1e-3f);
    ExpectNear(box.max, {radius, radius, 0.0f}, 1e-3f);
}

TEST(BezierPathTest, HandlesOnTheirPointsStillGiveADirectionAtTheEnds) {
    engine::BezierPath path;
    // With the handles on their points the derivative is zero at both ends, so normalising it
    // would fail there; the direction has to be found another way.
    path.SetPoints(
        {engine::SplinePoint::Corner({0.0f, 0.0f, 0.0f}), engine::SplinePoint::Corner({0.0f, 2.0f, 0.0f})});
    EXPECT_NEAR(path.length(), 2.0f, 1e-5f);
    ExpectNear(path.DirectionAtDistance(0.0f), {0.0f, 1.0f, 0.0f}, 1e-5f);
    ExpectNear(path.DirectionAtDistance(2.0f), {0.0f, 1.0f, 0.0f}, 1e-5f);
    ExpectNear(path.PositionAtDistance(1.0f), {0.0f, 1.0f, 0.0f}, 1e-5f);
}

TEST(BezierPathTest, PathsWithFewerThanTwoPointsHaveNoLength) {
    engine::BezierPath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    // An empty path answers the origin, and a single point answers itself at any distance.
    EXPECT_EQ(empty.PositionAtDistance(1.0f), glm::vec3(0.0f));
    engine::BezierPath single;
    single.SetPoints({engine::SplinePoint::Corner({1.0f, 2.0f, 3.0f})});
    EXPECT_EQ(single.length(), 0.0f);
    EXPECT_EQ(single.PositionAtDistance(5.0f), glm::vec3(1.0f, 2.0f, 3.0f));
    // Even without a segment the direction has unit length, so callers can use it without a zero
    // check.
    EXPECT_EQ(glm::length(single.DirectionAtDistance(0.0f)), 1.0f);
}

TEST(BezierPathTest, ChangingThePointsRebuildsTheTable) {
    engine::BezierPath path = QuarterCircle(1.0f);
    // Reading the length here has the old curve measured before the points change; it is about
    // 1.571, against 7 for the new line.
    const float before = path.length();
    path.SetPoints(
        {engine::SplinePoint::Corner({0.0f, 0.0f, 0.0f}), engine::SplinePoint::Corner({7.0f, 0.0f, 0.0f})});
    EXPECT_NE(path.length(), before);
    EXPECT_NEAR(path.length(), 7.0f, 1e-5f);
}
