#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees, applied as z first, then x, then y (the convention of the board tools:
// (-21, 0.1, 0) tilts about x and then turns about y).
struct Rotation {
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    // Angles of q in [0, 360) that give back q through Euler.
    static glm::vec3 EulerAngles(const glm::quat& q);
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // Smallest rotation that turns from onto to; both need not be unit length.
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace engine
