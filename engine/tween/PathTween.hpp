#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/PathType.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// Moves a point at constant speed along a path that starts where the point is when the tween starts
// and runs through `points` in order (a first point equal to the start adds nothing).
class PathTween final : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(glm::vec3)>;

    // resolution: samples per segment of a curved path used to measure its length (straight
    // segments are exact).
    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> points, float duration, PathType type,
              int resolution);

    // The point at `fraction` in [0, 1] of the path's length; valid once the tween has started.
    glm::vec3 PointAt(float fraction) const;

private:
    void Startup() override;
    void Render(float t, int loop, MoveMode mode) override;
    glm::vec3 SegmentPoint(int segment, float s) const;

    Getter _getter;
    Setter _setter;
    std::vector<glm::vec3> _waypoints;
    std::vector<glm::vec3> _scratch;
    PathType _type;
    int _resolution;
    // Samples along the path: segment index and parameter, and the length travelled up to them.
    struct Sample {
        int segment;
        float s;
        float length;
    };
    std::vector<Sample> _samples;
};

}  // namespace engine
