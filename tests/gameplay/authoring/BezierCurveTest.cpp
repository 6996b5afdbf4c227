/*
 * Checks that a curve's transform scales and shifts its points but only scales its tangents, as a
 * tangent is a direction.
 */
#include "gameplay/authoring/BezierCurve.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

TEST(BezierCurveTest, PointsFollowTheTransformWhileTangentsIgnoreItsTranslation) {
    BezierCurve curve;
    curve.Transform = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f)) *
                      glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));

    // The local midpoint (1.5, 0.75) doubles to (3, 1.5), then moves 10 along x.
    const glm::vec3 point = curve.GetPoint(0.5f);
    EXPECT_NEAR(point.x, 13.0f, 1e-5f);
    EXPECT_NEAR(point.y, 1.5f, 1e-5f);

    const glm::vec3 tangent = curve.GetTangent(0.0f);
    EXPECT_NEAR(tangent.x, 6.0f, 1e-5f);
    EXPECT_NEAR(tangent.y, 6.0f, 1e-5f);
}

}  // namespace
