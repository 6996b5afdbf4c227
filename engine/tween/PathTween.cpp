#include "engine/tween/PathTween.hpp"

#include <algorithm>
#include <utility>

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<glm::vec3> points, float duration,
                     PathType type, int resolution)
    : Tween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(points)),
      _type(type),
      _resolution(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    // Room for the start point in front of the waypoints, so that the first start and every loop's
    // restart reuse these buffers.
    const std::size_t room = _waypoints.size() + 1;
    _waypoints.reserve(room);
    _scratch.reserve(room);
    _samples.reserve(room * static_cast<std::size_t>(_resolution) + 1);
}

void PathTween::Startup() {
    // Built in a kept buffer and swapped in, so that a looping path restarts without allocating.
    std::vector<glm::vec3>& path = _scratch;
    path.clear();
    path.push_back(_getter());
    for (const glm::vec3& p : _waypoints) {
        // Repeated points would make zero-length segments with no direction for the curve.
        if (p != path.back()) {
            path.push_back(p);
        }
    }
    _waypoints.swap(path);
    _samples.clear();
    _samples.push_back({0, 0.0f, 0.0f});
    glm::vec3 previous = _waypoints.front();
    for (int segment = 0; segment + 1 < static_cast<int>(_waypoints.size()); ++segment) {
        for (int k = 1; k <= _resolution; ++k) {
            const float s = static_cast<float>(k) / static_cast<float>(_resolution);
            const glm::vec3 p = SegmentPoint(segment, s);
            _samples.push_back({segment, s, _samples.back().length + glm::distance(previous, p)});
            previous = p;
        }
    }
}

glm::vec3 PathTween::SegmentPoint(int segment, float s) const {
    const int last = static_cast<int>(_waypoints.size()) - 1;
    const glm::vec3& p1 = _waypoints[segment];
    const glm::vec3& p2 = _waypoints[std::min(segment + 1, last)];
    if (s >= 1.0f) {
        return p2;
    }
    if (_type == PathType::Linear) {
        return p1 + (p2 - p1) * s;
    }
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const glm::vec3& p0 = _waypoints[std::max(segment - 1, 0)];
    const glm::vec3& p3 = _waypoints[std::min(segment + 2, last)];
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

glm::vec3 PathTween::PointAt(float fraction) const {
    if (_waypoints.size() < 2 || _samples.back().length <= 0.0f) {
        return _waypoints.empty() ? glm::vec3(0.0f) : _waypoints.back();
    }
    const float target = std::clamp(fraction, 0.0f, 1.0f) * _samples.back().length;
    auto next = std::lower_bound(_samples.begin() + 1, _samples.end(), target,
                                 [](const Sample& sample, float length) { return sample.length < length; });
    if (next == _samples.end()) {
        return _waypoints.back();
    }
    const Sample& b = *next;
    const Sample& a = *(next - 1);
    const float span = b.length - a.length;
    const float f = span > 0.0f ? (target - a.length) / span : 1.0f;
    // Within one sample step the curve parameter is taken as proportional to the length.
    const float fromS = a.segment == b.segment ? a.s : 0.0f;
    return SegmentPoint(b.segment, fromS + (b.s - fromS) * f);
}

void PathTween::Render(float t, int, MoveMode) {
    _setter(PointAt(Eased(t)));
}

}  // namespace engine
