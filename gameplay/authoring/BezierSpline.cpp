/*
 * Chains cubic curves that share their end points, keeps the handles around each joint consistent,
 * and measures the chain for placement by distance. Evaluation maps one t over the whole spline to
 * a curve and a position inside it. Length, distance table and quantized distances are derived
 * from the points, and RecalculateLength refreshes them together. Editing points or adding and
 * removing curves does not refresh them, so call it after such changes.
 */
#include "gameplay/authoring/BezierSpline.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "gameplay/authoring/Bezier.hpp"

namespace {

// Leaves z out: lengths are measured in the xy plane, and a stretch running purely along z counts
// as zero.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(b) - glm::vec2(a));
}

// Very short vectors have no direction; they normalise to zero rather than to NaN.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

BezierSpline::BezierSpline() {
    Reset();
}

int BezierSpline::CurveCount() const {
    // Neighbouring curves share a point, so 4 points make one curve and 7 make two; leftover
    // points that do not complete a curve are not counted.
    return _points.empty() ? 0 : (ControlPointCount() - 1) / 3;
}

void BezierSpline::ControlPoints(std::vector<glm::vec3> points) {
    _points = std::move(points);
    // One mode for each joint, both ends included: 7 points give two curves and three modes.
    Modes.assign(static_cast<size_t>(CurveCount() + 1), BezierControlPointMode::Free);
}

glm::vec3 BezierSpline::GetControlPoint(int index) const {
    if (index < 0 || index >= ControlPointCount()) {
        return glm::vec3(0.0f);
    }
    return _points[static_cast<size_t>(index)];
}

void BezierSpline::SetControlPoint(int index, const glm::vec3& point) {
    if (index < 0 || index >= ControlPointCount()) {
        return;
    }
    // Every third point is a joint. Its handles shift by the same amount so that the curve keeps
    // its direction there: moving point 3 takes 2 and 4 along.
    if (index % 3 == 0) {
        const glm::vec3 delta = point - _points[static_cast<size_t>(index)];
        if (index > 0) {
            _points[static_cast<size_t>(index - 1)] += delta;
        }
        if (index + 1 < ControlPointCount()) {
            _points[static_cast<size_t>(index + 1)] += delta;
        }
    }
    _points[static_cast<size_t>(index)] = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // A joint and its handles share one mode: 2, 3 and 4 all give (index + 1) / 3 = 1.
    const int mode = (index + 1) / 3;
    if (index < 0 || mode >= static_cast<int>(Modes.size())) {
        return BezierControlPointMode::Free;
    }
    return Modes[static_cast<size_t>(mode)];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    if (index < 0 || modeIndex >= static_cast<int>(Modes.size())) {
        return;
    }
    Modes[static_cast<size_t>(modeIndex)] = mode;
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int modeIndex = (index + 1) / 3;
    const int lastMode = static_cast<int>(Modes.size()) - 1;
    if (index < 0 || modeIndex > lastMode) {
        return;
    }
    // The ends of the chain have no far side to constrain.
    if (Modes[static_cast<size_t>(modeIndex)] == BezierControlPointMode::Free || modeIndex == 0 ||
        modeIndex == lastMode) {
        return;
    }
    const int middle = modeIndex * 3;
    // The handle on the edited side stays and the opposite one is rewritten. Around joint 3,
    // editing 4 rewrites 2, while editing 2 or the joint itself rewrites 4.
    int fixed = middle - 1;
    int enforced = middle + 1;
    if (index > middle) {
        std::swap(fixed, enforced);
    }
    if (enforced < 0 || enforced >= ControlPointCount() || fixed < 0 || fixed >= ControlPointCount()) {
        return;
    }
    const glm::vec3& joint = _points[static_cast<size_t>(middle)];
    // Mirrored uses this vector unchanged, so the far handle gets the same length in the opposite
    // direction. Aligned takes only its direction and keeps the far handle's own distance: with
    // the fixed handle 2 away and the other 5 away, Mirrored sets 2 and Aligned keeps 5.
    glm::vec3 tangent = joint - _points[static_cast<size_t>(fixed)];
    if (Modes[static_cast<size_t>(modeIndex)] == BezierControlPointMode::Aligned) {
        tangent = NormalizedOrZero(tangent) * glm::distance(joint, _points[static_cast<size_t>(enforced)]);
    }
    _points[static_cast<size_t>(enforced)] = joint + tangent;
}

// Answers the index of the curve's first point and rewrites t as the position within that curve.
// With two curves, 0.75 scales to 1.5, giving index 3 and t = 0.5. It needs at least four points,
// which the callers check.
int BezierSpline::SegmentFor(float& t) const {
    // Scaling t = 1 would select a curve past the last one, so the end is handled apart.
    if (t >= 1.0f) {
        t = 1.0f;
        return ControlPointCount() - 4;
    }
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
    const int segment = static_cast<int>(t);
    t -= static_cast<float>(segment);
    return segment * 3;
}

glm::vec3 BezierSpline::GetLocalPoint(float t) const {
    if (ControlPointCount() < 4) {
        return _points.empty() ? glm::vec3(0.0f) : _points.front();
    }
    const auto i = static_cast<size_t>(SegmentFor(t));
    return Bezier::GetPoint(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], t);
}

glm::vec3 BezierSpline::GetGlobalPoint(float t) const {
    return glm::vec3(Transform * glm::vec4(GetLocalPoint(t), 1.0f));
}

glm::vec3 BezierSpline::GetTangent(float t) const {
    if (ControlPointCount() < 4) {
        return glm::vec3(0.0f);
    }
    const auto i = static_cast<size_t>(SegmentFor(t));
    const glm::vec3 tangent =
        Bezier::GetTangent(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], t);
    return glm::vec3(Transform * glm::vec4(tangent, 1.0f)) - glm::vec3(Transform[3]);
}

glm::vec3 BezierSpline::GetNormal(const glm::vec3& tangent) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = NormalizedOrZero(tangent);
    if (forward == glm::vec3(0.0f)) {
        return up;  // no direction to look along: no rotation
    }
    // Right is perpendicular to world up and forward, and the normal to forward and right, which
    // keeps it as close to world up as the tangent allows. A tangent along +x gives right = -z and
    // normal = +y.
    const glm::vec3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-5f) {
        // Looking straight up or down leaves the roll open; take the shortest turn from +z, a quarter
        // turn about x, which carries +y to -z when looking up and to +z when looking down.
        return glm::vec3(0.0f, 0.0f, forward.y > 0.0f ? -1.0f : 1.0f);
    }
    return glm::cross(forward, glm::normalize(right));
}

glm::vec3 BezierSpline::GetBinormal(const glm::vec3& tangent, const glm::vec3& normal) {
    return glm::cross(normal, tangent);
}

void BezierSpline::AddCurve() {
    if (_points.empty()) {
        return;
    }
    // A copy, not a reference: emplace_back may move the vector's storage while p is still needed.
    const glm::vec3 p = _points.back();
    _points.emplace_back(p.x + 1.0f, p.y + 1.0f, p.z);
    _points.emplace_back(p.x + 2.0f, p.y + 1.0f, p.z);
    _points.emplace_back(p.x + 3.0f, p.y, p.z);
    Modes.push_back(Modes.empty() ? BezierControlPointMode::Free : Modes.back());
    // The old end has become an inner joint, so its mode now applies; this index is that joint,
    // and its new outer handle is adjusted to match.
    EnforceMode(ControlPointCount() - 4);
}

void BezierSpline::RemoveCurve() {
    if (ControlPointCount() < 4 || Modes.empty()) {
        return;
    }
    // The last joint goes with its curve's two handles. Four points shrink to one, from which
    // AddCurve can build again.
    _points.resize(_points.size() - 3);
    Modes.pop_back();
    EnforceMode(ControlPointCount() - 1);
}

void BezierSpline::Reset() {
    _points = {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(2.0f, 1.0f, 0.0f),
               glm::vec3(3.0f, 0.0f, 0.0f)};
    Modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    RecalculateLength();
}

// Adds up straight chords between evenly spaced t values, so more steps bring it closer to the
// curve's planar length from below. Without curves or steps the answer is 0.
float BezierSpline::CalculateSplineLength(int stepsPerCurve) const {
    const int steps = CurveCount() * stepsPerCurve;
    float length = 0.0f;
    for (int k = 1; k <= steps; ++k) {
        length += PlanarDistance(GetLocalPoint(static_cast<float>(k - 1) / static_cast<float>(steps)),
                                 GetLocalPoint(static_cast<float>(k) / static_cast<float>(steps)));
    }
    return length;
}

void BezierSpline::RecalculateLength() {
    _splineLength = CalculateSplineLength(StepsPerCurve);
    // Comes after the length, which Quantize divides into steps.
    CalculateVertexPath();
}

void BezierSpline::CalculateDistancesLookup() {
    const int steps = std::max(CurveCount() * StepsPerCurve, 0);
    // Entry k is the distance covered at t = k / steps, so the table needs one entry more than
    // there are steps, and it never decreases.
    _distances.assign(static_cast<size_t>(steps) + 1, 0.0f);
    for (int k = 1; k <= steps; ++k) {
        _distances[static_cast<size_t>(k)] =
            _distances[static_cast<size_t>(k - 1)] +
            PlanarDistance(GetLocalPoint(static_cast<float>(k - 1) / static_cast<float>(steps)),
                           GetLocalPoint(static_cast<float>(k) / static_cast<float>(steps)));
    }
}

void BezierSpline::CalculateVertexPath() {
    // Must be filled first: Quantize looks its positions up in this table through GetTForDistance.
    CalculateDistancesLookup();
    Quantize();
}

// Inverts the distance table by finding the first step that reaches the distance and interpolating
// inside it. With entries 0, 1, 3 and a distance of 2, the second step matches, the fraction is
// 0.5 and t is (1 + 0.5) / 2 = 0.75. Distances past the end answer 1.
float BezierSpline::GetTForDistance(float distance) const {
    const size_t count = _distances.size();
    if (count < 2) {
        return 1.0f;
    }
    for (size_t k = 0; k + 1 < count; ++k) {
        if (_distances[k + 1] >= distance) {
            const float span = _distances[k + 1] - _distances[k];
            // A degenerate step (two equal samples) has no inside to interpolate.
            const float fraction = span > 0.0f ? (distance - _distances[k]) / span : 0.0f;
            return (static_cast<float>(k) + fraction) / static_cast<float>(count - 1);
        }
    }
    return 1.0f;
}

void BezierSpline::Quantize() {
    _quantizedDistances.assign(1, 0.0f);
    // Written as a negation so that NaN is turned away along with zero and negative spacing; the
    // table then holds just its starting 0.
    if (!(VertexPathMinDistance > 0.0f)) {
        return;
    }
    // Rounds down: a length of 10 with a spacing of 3 gives three steps, and the last unit gets no
    // entry.
    const int steps = static_cast<int>(_splineLength / VertexPathMinDistance);
    for (int k = 1; k <= steps; ++k) {
        const glm::vec3 from =
            GetLocalPoint(GetTForDistance(VertexPathMinDistance * static_cast<float>(k - 1)));
        const glm::vec3 to = GetLocalPoint(GetTForDistance(VertexPathMinDistance * static_cast<float>(k)));
        // Adds the chord actually spanned, not the nominal spacing, so on bends the entries can
        // fall short of exact multiples.
        _quantizedDistances.push_back(_quantizedDistances.back() + PlanarDistance(from, to));
    }
}
