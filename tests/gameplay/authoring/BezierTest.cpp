/*
 * Evaluates quadratic and cubic Bezier points and tangents at chosen t, inside and outside 0 to 1,
 * and compares them with hand-computed vectors.
 */
#include "gameplay/authoring/Bezier.hpp"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// These live at namespace scope so that the lambdas in the case table can use them without a
// capture.
const glm::vec3 P0(0.0f, 0.0f, 0.0f);
const glm::vec3 P1(1.0f, 1.0f, 0.0f);
const glm::vec3 P2(2.0f, 1.0f, 0.0f);
const glm::vec3 P3(3.0f, 0.0f, 0.0f);
// A quadratic whose last control point bends back down, so its tangent changes sign.
const glm::vec3 Q2(2.0f, 0.0f, 0.0f);

// The call is stored as a function, so it runs inside the test body and a failure is reported
// under the case's own name.
struct BezierCase {
    std::string name;
    std::function<glm::vec3()> evaluate;
    glm::vec3 expected;
};

std::ostream& operator<<(std::ostream& out, const BezierCase& c) {
    return out << c.name;
}

class BezierTest : public ::testing::TestWithParam<BezierCase> {};

TEST_P(BezierTest, EvaluatesAsExpected) {
    const glm::vec3 actual = GetParam().evaluate();
    EXPECT_NEAR(actual.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, GetParam().expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, GetParam().expected.z, 1e-5f);
}

// The cubic tangent is 3 (P1 - P0) = (3, 3) at the start and 3 (P3 - P2) = (3, -3) at the end,
// where t = 1.7 is clamped. The quadratic tangent is not clamped and keeps extrapolating, so the
// two must not be made alike.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BezierTest,
    ::testing::Values(
        BezierCase{
            "CubicPointAtHalf", [] { return Bezier::GetPoint(P0, P1, P2, P3, 0.5f); }, {1.5f, 0.75f, 0.0f}},
        BezierCase{"CubicPointClampsAboveOne", [] { return Bezier::GetPoint(P0, P1, P2, P3, 1.7f); }, P3},
        BezierCase{"CubicPointClampsBelowZero", [] { return Bezier::GetPoint(P0, P1, P2, P3, -0.5f); }, P0},
        BezierCase{"QuadraticPointClampsAboveOne", [] { return Bezier::GetPoint(P0, P1, Q2, 1.7f); }, Q2},
        // 2 (1 - t)(p1 - p0) + 2 t (p2 - p1) at t = 1.7: (-1.4, -1.4) + (3.4, -3.4).
        BezierCase{"QuadraticTangentExtrapolates",
                   [] { return Bezier::GetTangent(P0, P1, Q2, 1.7f); },
                   {2.0f, -4.8f, 0.0f}},
        BezierCase{"CubicTangentAtStart",
                   [] { return Bezier::GetTangent(P0, P1, P2, P3, 0.0f); },
                   {3.0f, 3.0f, 0.0f}},
        BezierCase{"CubicTangentClampsToTheEnd",
                   [] { return Bezier::GetTangent(P0, P1, P2, P3, 1.7f); },
                   {3.0f, -3.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
