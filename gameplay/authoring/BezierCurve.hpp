#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// A free-standing cubic curve used while drawing levels. Nothing at run time places it in a scene, so
// it carries its own local-to-world matrix instead of a scene transform.
class BezierCurve {
public:
    BezierCurve();

    // Editor drawing resolution; kept with the curve, read by no game code.
    int LineSteps = 10;
    // Control points in local space.
    std::array<glm::vec3, 4> Points{};
    glm::mat4 Transform{1.0f};

    glm::vec3 GetPoint(float t) const;
    // A world-space direction: the translation of Transform does not apply.
    glm::vec3 GetTangent(float t) const;
    void Reset();
};
