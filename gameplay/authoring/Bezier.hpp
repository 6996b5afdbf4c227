#pragma once

#include <glm/vec3.hpp>

// Quadratic and cubic Bezier evaluation. Points clamp t to [0, 1]; the quadratic tangent does not, so it
// extrapolates beyond the ends, while the cubic tangent clamps like the points.
class Bezier {
public:
    static glm::vec3 GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec3 GetTangent(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec3 GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                              const glm::vec3& p3, float t);
    static glm::vec3 GetTangent(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, float t);
};
