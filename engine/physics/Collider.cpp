/*
 * Ties a collider to its world's physics: enabling registers it, disabling removes it along with
 * its contacts. The overlap test compares squared lengths, which avoids a square root: radii 1 and
 * 2 at distance 3 give 9 < 9, so no overlap.
 */
#include "engine/physics/Collider.hpp"

#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"

namespace engine {

int Collider::layer() const {
    return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

bool Collider::Overlaps(const Collider& other) const {
    const glm::vec3 offset = worldCenter() - other.worldCenter();
    const float reach = worldRadius() + other.worldRadius();
    // Touching spheres do not overlap.
    return glm::dot(offset, offset) < reach * reach;
}

void Collider::OnEnable() {
    PhysicsWorld::Of(world()).Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Of(world()).Remove(*this);
}

}  // namespace engine
