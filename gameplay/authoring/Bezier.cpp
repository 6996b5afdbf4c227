/*
 * Evaluates Bezier curves directly from their Bernstein weights and derivatives, without any
 * state, so the calls are independent of each other.
 */
#include "gameplay/authoring/Bezier.hpp"

#include <algorithm>

glm::vec3 Bezier::GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // The weights add up to 1; at t = 0.5 they are 1/4, 1/2 and 1/4.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

glm::vec3 Bezier::GetTangent(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

glm::vec3 Bezier::GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                           float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 Bezier::GetTangent(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                             const glm::vec3& p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    // This is the derivative, not a unit vector: at t = 0 it is 3 * (p1 - p0), and it is zero
    // there when those two points coincide.
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}
