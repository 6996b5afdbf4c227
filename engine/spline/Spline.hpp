#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Bounds.hpp"
#include "engine/scene/Space.hpp"
#include "engine/spline/BezierPath.hpp"
#include "engine/spline/SplinePoint.hpp"

namespace engine {

// The curve of a track connection: a Bezier path kept in its object's local space and answered in world
// space. Distances are world units measured along the curve from the first point; the object is expected
// to be scaled uniformly (its x scale converts lengths). Distances before 0 or past length() answer the
// position and direction of the nearer end.
class Spline : public Behaviour {
public:
    // Points given in world space (the default) are converted into the object's local space now.
    void SetPoints(std::vector<SplinePoint> points, Space space = Space::World);
    // Rebuilds the arc-length table; queries also rebuild it themselves after the points change.
    void Rebuild();
    const BezierPath& path() const { return _path; }
    BezierPath& path() { return _path; }

    float length() const;
    glm::vec3 GetPositionAtDistance(float distance) const;
    // Unit direction of travel from the first point towards the last, in world space.
    glm::vec3 GetDirectionAtDistance(float distance) const;
    // World box around the sampled curve.
    Bounds bounds() const;

private:
    float LengthScale() const;

    BezierPath _path;
};

}  // namespace engine
