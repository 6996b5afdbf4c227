#include "gameplay/board/TrackAngles.hpp"

#include <cmath>

float TrackAngles::DeltaAngle(float a, float b) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    // fmod of a tiny negative value plus 360 can round up to exactly 360.
    if (delta >= 360.0f) {
        delta -= 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float TrackAngles::Heading(const glm::vec3& direction) {
    return std::atan2(direction.y, direction.x) * RadToDeg;
}
