#pragma once

#include <glm/vec3.hpp>

// The marble's shadow, a dark disc on the board down and to the right of the ball. While undo lifts the
// ball towards the camera the shadow falls further behind and fades; it lands back where it was made.
struct MarbleShadow {
    static constexpr float Alpha = 0.34f;
    // The soft disc is a little wider than the ball, as its edge fades out.
    static constexpr float Size = 1.15f;
    static constexpr float LiftedAlpha = 0.15f;
    // In the marble's own (scaled) units: the marble rolls 0.18 in front of the board at a scale of 0.4,
    // so this puts the shadow on the board plane.
    static constexpr glm::vec3 Position{0.15f, -0.25f, 0.18f / 0.4f};
    static constexpr glm::vec3 LiftedOffset{-0.4f, -0.6f, 0.0f};
};
