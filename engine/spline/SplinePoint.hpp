#pragma once

#include <glm/vec3.hpp>

namespace engine {

// One point of a spline with its two handles (the inner Bezier control points of the segments that meet
// there): handleIn shapes the segment arriving at the point, handleOut the one leaving it.
struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 handleIn{0.0f};
    glm::vec3 handleOut{0.0f};

    // A smooth point from its position and its in handle; the out handle is the in handle mirrored
    // through the point.
    static constexpr SplinePoint Mirrored(const glm::vec3& position, const glm::vec3& handleIn) {
        return {position, handleIn, position + (position - handleIn)};
    }
    // A corner whose handles sit on the point; segments between such points are straight.
    static constexpr SplinePoint Corner(const glm::vec3& position) { return {position, position, position}; }

    friend constexpr bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

}  // namespace engine
