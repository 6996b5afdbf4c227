/*
 * Checks conversion between Euler angles in degrees and quaternions, and the rotation that carries
 * one direction onto another. Expected vectors come from hand-written axis turns or from cases
 * simple enough to follow by eye, so the turn order of z, then x, then y is tested independently
 * of the code that builds the quaternion.
 */
#include "engine/scene/Rotation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Positive angles turn +y towards +z: at 90 degrees, (0, 1, 0) becomes (0, 0, 1).
glm::vec3 AboutX(const glm::vec3& v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}

// Positive angles turn +z towards +x: at 90 degrees, (0, 0, 1) becomes (1, 0, 0).
glm::vec3 AboutY(const glm::vec3& v, float degrees) {
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

}  // namespace

TEST(RotationTest, EulerTurnsAboutXFirstAndThenAboutY) {
    const glm::vec3 v(2.5f, 3.5f, -5.0f);
    const glm::vec3 expected = AboutY(AboutX(v, -21.0f), 0.1f);
    ExpectNear(engine::Rotation::Euler(-21.0f, 0.1f, 0.0f) * v, expected);
}

TEST(RotationTest, EulerTurnsAboutZBeforeX) {
    // 90 about z takes +x to +y; 90 about x then takes +y to +z.
    ExpectNear(engine::Rotation::Euler(90.0f, 0.0f, 90.0f) * glm::vec3(1.0f, 0.0f, 0.0f), {0.0f, 0.0f, 1.0f});
}

class EulerRoundTripTest : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(EulerRoundTripTest, AnglesComeBackInZeroTo360) {
    const glm::vec3 degrees = GetParam();
    const glm::vec3 back = engine::Rotation::EulerAngles(engine::Rotation::Euler(degrees));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
    const glm::quat a = engine::Rotation::Euler(degrees);
    const glm::quat b = engine::Rotation::Euler(back);
    // A quaternion and its negation are the same rotation, so a dot product of -1 counts as equal
    // too.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    // Brings the input into the returned range: -21 becomes 339 and -90 becomes 270.
    const glm::vec3 wrapped = glm::mod(degrees + 360.0f, 360.0f);
    ExpectNear(back, wrapped, 1e-3f);
}

// Comparing angle by angle needs x strictly between -90 and 90. At either limit the y and z turns
// share an axis and many triples describe one rotation.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTripTest,
                         ::testing::Values(glm::vec3(0.0f), glm::vec3(-21.0f, 0.1f, 0.0f),
                                           glm::vec3(10.0f, 20.0f, 30.0f), glm::vec3(0.0f, 0.0f, -90.0f),
                                           glm::vec3(45.0f, 270.0f, 180.0f)));

TEST(RotationTest, FromToRotationTurnsOneDirectionOntoAnother) {
    const glm::vec3 from(1.0f, 0.0f, 0.0f);
    // The opposite direction is the hard case, as the cross product is zero and gives no axis.
    // Lengths other than 1 show that only the direction matters.
    for (const glm::vec3& to : {glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(-1.0f, 0.0f, 0.0f),
                                glm::vec3(1.0f, 1.0f, 1.0f), glm::vec3(2.0f, 0.0f, 0.0f)}) {
        ExpectNear(engine::Rotation::FromToRotation(from, to) * from, glm::normalize(to));
    }
}
