/*
 * Checks the cubic's point and derivative at both ends and in the middle, using values that floats
 * hold exactly.
 */
#include "engine/spline/CubicBezier.hpp"

#include <gtest/gtest.h>

TEST(CubicBezierTest, PointAndDerivativeMatchTheBernsteinForm) {
    const glm::vec3 p0(0.0f, 0.0f, 0.0f);
    const glm::vec3 p1(1.0f, 1.0f, 0.0f);
    const glm::vec3 p2(2.0f, 1.0f, 0.0f);
    const glm::vec3 p3(3.0f, 0.0f, 0.0f);

    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 6/8 + 3/8 = 1.5 and y = 3/8 + 3/8
    // = 0.75.
    EXPECT_EQ(engine::CubicBezier::Point(p0, p1, p2, p3, 0.5f), glm::vec3(1.5f, 0.75f, 0.0f));
    EXPECT_EQ(engine::CubicBezier::Point(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(engine::CubicBezier::Point(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(engine::CubicBezier::Derivative(p0, p1, p2, p3, 0.0f), 3.0f * (p1 - p0));
    EXPECT_EQ(engine::CubicBezier::Derivative(p0, p1, p2, p3, 1.0f), 3.0f * (p3 - p2));
    EXPECT_EQ(engine::CubicBezier::Derivative(p0, p1, p2, p3, 0.5f), glm::vec3(3.0f, 0.0f, 0.0f));
}
