/*
 * Evaluates one cubic segment in local space and carries the result into world space through the
 * curve's own matrix.
 */
#include "gameplay/authoring/BezierCurve.hpp"

#include <glm/vec4.hpp>

#include "gameplay/authoring/Bezier.hpp"

BezierCurve::BezierCurve() {
    Reset();
}

glm::vec3 BezierCurve::GetPoint(float t) const {
    return glm::vec3(Transform *
                     glm::vec4(Bezier::GetPoint(Points[0], Points[1], Points[2], Points[3], t), 1.0f));
}

glm::vec3 BezierCurve::GetTangent(float t) const {
    const glm::vec3 tangent = Bezier::GetTangent(Points[0], Points[1], Points[2], Points[3], t);
    // Subtracting the translation column leaves just the matrix's rotation and scale acting on the
    // direction, so its length may change.
    return glm::vec3(Transform * glm::vec4(tangent, 1.0f)) - glm::vec3(Transform[3]);
}

void BezierCurve::Reset() {
    Points = {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(2.0f, 1.0f, 0.0f),
              glm::vec3(3.0f, 0.0f, 0.0f)};
}
