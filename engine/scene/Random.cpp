/*
 * Turns a Mersenne Twister engine into uniform floats, ints and points in or on the unit circle
 * and sphere. The shapes draw through the float Range and reject points outside, so the number of
 * engine draws per call varies.
 */
#include "engine/scene/Random.hpp"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

float Random::Value() {
    // Drawn in double and rounded, so that 1 is reachable as the closed range promises.
    return static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(_engine));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // The standard distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float length = glm::length(p);
        // Very short vectors are drawn again, since normalising them would divide by nearly zero.
        if (length > 1e-4f) {
            return p / length;
        }
    }
}

}  // namespace engine
