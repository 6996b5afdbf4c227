#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Cubic Bezier math over four control points; t is used as given (callers clamp).
struct CubicBezier {
    static glm::vec3 Point(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t);
    // First derivative with respect to t.
    static glm::vec3 Derivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, float t);
};

}  // namespace engine
