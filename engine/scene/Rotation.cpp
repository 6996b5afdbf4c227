/*
 * Converts between Euler angles in degrees, axis-angle pairs and GLM quaternions. Euler and
 * EulerAngles share one product order, y * x * z, so changing it in one alone would break the
 * round trip. Near-zero axes and directions give the identity instead of a division by zero.
 */
#include "engine/scene/Rotation.hpp"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod keeps the sign, so -30 becomes 330 above; a tiny negative such as -1e-6 rounds up to
    // exactly 360 in float and must turn into 0 to stay in range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat Rotation::Euler(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::vec3 Rotation::EulerAngles(const glm::quat& q) {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat Rotation::AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-12f) {
        return {1.0f, 0.0f, 0.0f, 0.0f};
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat Rotation::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-12f || toLength < 1e-12f) {
        return {1.0f, 0.0f, 0.0f, 0.0f};
    }
    const glm::vec3 f = from / fromLength;
    const glm::vec3 t = to / toLength;
    const float cosine = glm::dot(f, t);
    if (cosine > 1.0f - 1e-6f) {
        return {1.0f, 0.0f, 0.0f, 0.0f};
    }
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis at right angles to them.
        glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), f);
        // The cross product vanishes when f lies along x, so y serves as the second choice.
        if (glm::length(axis) < 1e-6f) {
            axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f);
        }
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(f, t);
    // Normalising (1 + cos, cross) gives the half-angle quaternion without trigonometry: for a 90
    // degree turn both parts have length 1 and become 0.707, the cosine and sine of 45 degrees.
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace engine
