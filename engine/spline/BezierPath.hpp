#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Bounds.hpp"
#include "engine/spline/SplinePoint.hpp"

namespace engine {

// A chain of cubic Bezier segments through its points, parameterised by arc length. The arc-length table
// holds the exact length (Gauss-Legendre quadrature of the speed) at samplesPerSegment parameter steps
// per segment; a distance maps to a parameter through the table and a Newton refinement, so positions at
// a distance are accurate far below the size of a step. Parameters t run from 0 to segmentCount().
// Distances before the start or past the end answer the nearer end. The table is rebuilt on the first
// query after the points change.
class BezierPath {
public:
    static constexpr int kDefaultSamplesPerSegment = 32;

    void SetPoints(std::vector<SplinePoint> points);
    const std::vector<SplinePoint>& points() const { return _points; }
    int samplesPerSegment() const { return _samplesPerSegment; }
    // Values below 1 are raised to 1.
    void samplesPerSegment(int value);
    void Rebuild() const;

    std::size_t segmentCount() const { return _points.size() < 2 ? 0 : _points.size() - 1; }
    float length() const;
    glm::vec3 PositionAtDistance(float distance) const;
    // Unit direction of travel from the first point towards the last.
    glm::vec3 DirectionAtDistance(float distance) const;
    float ParameterAtDistance(float distance) const;
    glm::vec3 PositionAt(float t) const;
    glm::vec3 DerivativeAt(float t) const;
    // Box around the sampled curve.
    Bounds bounds() const;
    // Curve points at the table's parameter steps, first to last.
    const std::vector<glm::vec3>& samples() const;

private:
    void EnsureBuilt() const;
    // Arc length of one segment between two of its local parameters.
    float SegmentLength(std::size_t segment, float from, float to) const;
    glm::vec3 SegmentPoint(std::size_t segment, float t) const;
    glm::vec3 SegmentDerivative(std::size_t segment, float t) const;

    std::vector<SplinePoint> _points;
    int _samplesPerSegment = kDefaultSamplesPerSegment;

    mutable bool _dirty = true;
    mutable std::vector<float> _distances;  // cumulative length at every parameter step
    mutable std::vector<glm::vec3> _samples;
    mutable Bounds _bounds;
};

}  // namespace engine
