#pragma once

#include <glm/vec3.hpp>

// Headings on the board: degrees counter-clockwise from +x, as atan2(y, x).
struct TrackAngles {
    // Degrees per radian, in the single precision the headings are computed in.
    static constexpr float RadToDeg = 57.29578f;

    // The shortest signed turn from a to b, in (-180, 180]: (b - a) reduced into [0, 360), less 360
    // above 180. Only its size is ever compared.
    static float DeltaAngle(float a, float b);
    // The heading of a direction in the board plane, in [-180, 180].
    static float Heading(const glm::vec3& direction);
};
