/*
 * Places a local-space Bezier path in the world. Queries turn a world distance into a local one
 * through LengthScale, ask the path, and bring the answer back through the current transform, so
 * the curve follows its object after SetPoints.
 */
#include "engine/spline/Spline.hpp"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/scene/Transform.hpp"

namespace engine {

void Spline::SetPoints(std::vector<SplinePoint> points, Space space) {
    if (space == Space::World) {
        const Transform& placement = transform();
        for (SplinePoint& point : points) {
            point.position = placement.InverseTransformPoint(point.position);
            point.handleIn = placement.InverseTransformPoint(point.handleIn);
            point.handleOut = placement.InverseTransformPoint(point.handleOut);
        }
    }
    _path.SetPoints(std::move(points));
}

void Spline::Rebuild() {
    _path.Rebuild();
}

float Spline::length() const {
    return _path.length() * LengthScale();
}

glm::vec3 Spline::GetPositionAtDistance(float distance) const {
    return transform().TransformPoint(_path.PositionAtDistance(distance / LengthScale()));
}

glm::vec3 Spline::GetDirectionAtDistance(float distance) const {
    const glm::vec3 world = transform().TransformVector(_path.DirectionAtDistance(distance / LengthScale()));
    // Normalised again because TransformVector can bring the object's scale into the vector.
    const float size = glm::length(world);
    return size > 0.0f ? world / size : glm::vec3(1.0f, 0.0f, 0.0f);
}

Bounds Spline::bounds() const {
    const auto& samples = _path.samples();
    if (samples.empty()) {
        return Bounds::AtPoint(transform().position());
    }
    // Transforming each sample keeps the box tighter under rotation than transforming the path's
    // local box would.
    const Transform& placement = transform();
    Bounds box = Bounds::AtPoint(placement.TransformPoint(samples.front()));
    for (const glm::vec3& sample : samples) {
        box.Encapsulate(placement.TransformPoint(sample));
    }
    return box;
}

float Spline::LengthScale() const {
    // At an x scale of 2, a world distance of 10 is 5 on the path. A mirrored axis counts by its
    // size, and zero becomes 1 because callers divide by this.
    const float scale = std::fabs(transform().lossyScale().x);
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace engine
