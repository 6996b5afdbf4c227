/*
 * Measures a chain of cubic segments by arc length and answers points, directions and parameters
 * at a distance along it. Changing the points or the sample count only marks the cached table
 * stale; queries that need the table go through EnsureBuilt, which runs Rebuild when it is stale.
 * A distance query finds its table step in ParameterAtDistance, refines the parameter there and
 * hands it to PositionAt or DerivativeAt, which read the points directly and need no table.
 */
#include "engine/spline/BezierPath.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/spline/CubicBezier.hpp"

namespace engine {

namespace {

// Five-point Gauss-Legendre nodes and weights on [-1, 1]; exact for polynomials up to degree 9, and the
// speed of a cubic is smooth enough that one step of the table is measured to float precision.
constexpr std::array<double, 5> kNodes{0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                       0.9061798459386640};
constexpr std::array<double, 5> kWeights{0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                         0.2369268850561891, 0.2369268850561891};
// A few rounds are enough because the linear guess from the table already starts inside the right
// step.
constexpr int kNewtonIterations = 3;
constexpr float kTinySpeed = 1e-7f;

}  // namespace

void BezierPath::SetPoints(std::vector<SplinePoint> points) {
    _points = std::move(points);
    _dirty = true;
}

void BezierPath::samplesPerSegment(int value) {
    _samplesPerSegment = std::max(1, value);
    _dirty = true;
}

// _distances and _samples stay parallel with segmentCount() * steps + 1 entries, as a join between
// segments is stored once: two segments at 32 steps give 65. A lone point gives a single entry at
// distance 0.
void BezierPath::Rebuild() const {
    _distances.clear();
    _samples.clear();
    if (_points.empty()) {
        _bounds = Bounds();
        _dirty = false;
        return;
    }
    _bounds = Bounds::AtPoint(_points.front().position);
    _distances.push_back(0.0f);
    _samples.push_back(_points.front().position);
    const auto steps = static_cast<std::size_t>(_samplesPerSegment);
    // Summed in double so that rounding of the running total does not build up over many short
    // steps.
    double total = 0.0;
    for (std::size_t segment = 0; segment < segmentCount(); ++segment) {
        for (std::size_t k = 1; k <= steps; ++k) {
            const float from = static_cast<float>(k - 1) / static_cast<float>(steps);
            const float to = static_cast<float>(k) / static_cast<float>(steps);
            total += SegmentLength(segment, from, to);
            _distances.push_back(static_cast<float>(total));
            const glm::vec3 sample = SegmentPoint(segment, to);
            _samples.push_back(sample);
            _bounds.Encapsulate(sample);
        }
    }
    _dirty = false;
}

float BezierPath::length() const {
    EnsureBuilt();
    return _distances.empty() ? 0.0f : _distances.back();
}

glm::vec3 BezierPath::PositionAtDistance(float distance) const {
    if (_points.empty()) {
        return glm::vec3(0.0f);
    }
    return PositionAt(ParameterAtDistance(distance));
}

glm::vec3 BezierPath::DirectionAtDistance(float distance) const {
    if (segmentCount() == 0) {
        return {1.0f, 0.0f, 0.0f};
    }
    const float t = ParameterAtDistance(distance);
    const glm::vec3 derivative = DerivativeAt(t);
    const float speed = glm::length(derivative);
    if (speed > kTinySpeed) {
        return derivative / speed;
    }
    // A handle on its point stalls the curve there; the chord to a nearby point still gives the heading.
    constexpr float kStep = 1e-3f;
    // The clamps make the chord one-sided at the path's ends. At the start of a straight segment
    // between corner points one unit apart, the derivative is zero, yet the chord to t = 0.001 is
    // about 3e-6 long, still above kTinySpeed.
    const auto last = static_cast<float>(segmentCount());
    const glm::vec3 chord = PositionAt(std::min(last, t + kStep)) - PositionAt(std::max(0.0f, t - kStep));
    const float chordLength = glm::length(chord);
    if (chordLength > kTinySpeed) {
        return chord / chordLength;
    }
    // Last resort when the curve stands still around t: the line between the end points, or +X
    // when those coincide.
    const glm::vec3 span = _points.back().position - _points.front().position;
    const float spanLength = glm::length(span);
    return spanLength > kTinySpeed ? span / spanLength : glm::vec3(1.0f, 0.0f, 0.0f);
}

float BezierPath::ParameterAtDistance(float distance) const {
    EnsureBuilt();
    if (segmentCount() == 0 || distance <= 0.0f) {
        return 0.0f;
    }
    const float total = _distances.back();
    // Also answers for a path of zero length, so the search below has an entry to find.
    if (distance >= total) {
        return static_cast<float>(segmentCount());
    }
    // The step whose end is the first at or beyond the distance.
    const auto upper = std::lower_bound(_distances.begin() + 1, _distances.end(), distance);
    // The table index counts steps across the whole path. With 32 steps per segment, step 40 is
    // segment 1, local step 8, so the range searched is 0.25 to 0.28125.
    const auto step = static_cast<std::size_t>(std::distance(_distances.begin(), upper) - 1);
    const auto steps = static_cast<std::size_t>(_samplesPerSegment);
    const std::size_t segment = std::min(step / steps, segmentCount() - 1);
    const float stepSize = 1.0f / static_cast<float>(steps);
    const float from = static_cast<float>(step - segment * steps) * stepSize;
    const float to = from + stepSize;
    const float startDistance = _distances[step];
    const float stepLength = _distances[step + 1] - startDistance;
    if (stepLength <= 0.0f) {
        return static_cast<float>(segment) + from;
    }
    float t = from + (distance - startDistance) / stepLength * stepSize;
    for (int i = 0; i < kNewtonIterations; ++i) {
        // Arc length grows with t at the rate of the speed, so error / speed is the Newton
        // correction. The length is measured again from the step's start in each round, and the
        // clamp keeps t within the step even where a slow spot makes the correction overshoot.
        const float error = startDistance + SegmentLength(segment, from, t) - distance;
        const float speed = glm::length(SegmentDerivative(segment, t));
        if (speed <= kTinySpeed) {
            break;
        }
        t = std::clamp(t - error / speed, from, to);
    }
    return static_cast<float>(segment) + t;
}

glm::vec3 BezierPath::PositionAt(float t) const {
    if (_points.empty()) {
        return glm::vec3(0.0f);
    }
    if (segmentCount() == 0) {
        return _points.front().position;
    }
    const auto last = static_cast<float>(segmentCount());
    const float clamped = std::clamp(t, 0.0f, last);
    // The end parameter belongs to the last segment at local 1, not to a segment past it: with two
    // segments, t = 2 gives segment 1 and local 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(clamped), segmentCount() - 1);
    return SegmentPoint(segment, clamped - static_cast<float>(segment));
}

glm::vec3 BezierPath::DerivativeAt(float t) const {
    if (segmentCount() == 0) {
        return glm::vec3(0.0f);
    }
    const auto last = static_cast<float>(segmentCount());
    const float clamped = std::clamp(t, 0.0f, last);
    const std::size_t segment = std::min(static_cast<std::size_t>(clamped), segmentCount() - 1);
    return SegmentDerivative(segment, clamped - static_cast<float>(segment));
}

Bounds BezierPath::bounds() const {
    EnsureBuilt();
    return _bounds;
}

const std::vector<glm::vec3>& BezierPath::samples() const {
    EnsureBuilt();
    return _samples;
}

void BezierPath::EnsureBuilt() const {
    if (_dirty) {
        Rebuild();
    }
}

float BezierPath::SegmentLength(std::size_t segment, float from, float to) const {
    // Maps the nodes from [-1, 1] onto [from, to]; half is also the factor that scales the sum
    // back. From 0.25 to 0.5, half is 0.125 and middle 0.375; at a constant speed of 1 the weights
    // add up to 2, giving 2 * 0.125 = 0.25.
    const double half = 0.5 * (static_cast<double>(to) - from);
    const double middle = 0.5 * (static_cast<double>(to) + from);
    double sum = 0.0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        const auto t = static_cast<float>(middle + half * kNodes[i]);
        sum += kWeights[i] * static_cast<double>(glm::length(SegmentDerivative(segment, t)));
    }
    return static_cast<float>(sum * half);
}

glm::vec3 BezierPath::SegmentPoint(std::size_t segment, float t) const {
    const SplinePoint& a = _points[segment];
    const SplinePoint& b = _points[segment + 1];
    return CubicBezier::Point(a.position, a.handleOut, b.handleIn, b.position, t);
}

glm::vec3 BezierPath::SegmentDerivative(std::size_t segment, float t) const {
    const SplinePoint& a = _points[segment];
    const SplinePoint& b = _points[segment + 1];
    return CubicBezier::Derivative(a.position, a.handleOut, b.handleIn, b.position, t);
}

}  // namespace engine
