/*
 * Keeps an axis-aligned box as two corners and works out centre, size and half-size from them on
 * demand. Nothing sorts the corners, so a caller must pass the lower one first.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box; grows to take in points.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    constexpr Bounds() = default;
    constexpr Bounds(const glm::vec3& lower, const glm::vec3& upper) : min(lower), max(upper) {}

    // Seeds a box for a run of Encapsulate calls. A default box would keep the origin inside:
    // taking in (5, 5, 5) would span 0 to 5.
    static constexpr Bounds AtPoint(const glm::vec3& point) { return {point, point}; }

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }

    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // Points on the faces count as inside.
    bool Contains(const glm::vec3& point) const {
        return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x &&
               point.y <= max.y && point.z <= max.z;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
