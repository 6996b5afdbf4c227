#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The engine's own random generator (particles, effects); the game's seeded services are separate.
class Random {
public:
    Random() = default;

    void InitState(std::uint32_t seed) { _engine.seed(seed); }
    // Uniform in [0, 1].
    float Value();
    // Uniform in [min, max]; the bounds may come in either order.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    std::mt19937 _engine{5489u};
};

}  // namespace engine
