#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.hpp"

namespace engine {

// A sphere around a point of its object (center, in local space). The world radius scales with the
// largest absolute component of the object's world scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    // Negative radii are taken as their size.
    void radius(float value);
    const glm::vec3& center() const { return _center; }
    void center(const glm::vec3& value) { _center = value; }

    glm::vec3 worldCenter() const override;
    float worldRadius() const override;

private:
    float _radius = 0.5f;
    glm::vec3 _center{0.0f};
};

}  // namespace engine
