/*
 * Derives a sphere's world centre and radius from its local values and the object's transform.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.hpp"

namespace engine {

void SphereCollider::radius(float value) {
    _radius = std::fabs(value);
}

glm::vec3 SphereCollider::worldCenter() const {
    return transform().TransformPoint(_center);
}

float SphereCollider::worldRadius() const {
    const glm::vec3 scale = transform().lossyScale();
    // Absolute values let mirrored axes count: radius 0.5 at scale (-3, 1, 2) gives 1.5.
    return _radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace engine
