/*
 * Moves a body by writing its transform, and registers it with its world's PhysicsWorld on enable
 * and removes it on disable.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::position(const glm::vec3& value) {
    transform().position(value);
}

void Rigidbody::Integrate(float deltaTime, const glm::vec3& gravity) {
    if (_isKinematic) {
        return;
    }
    if (_useGravity) {
        _velocity += gravity * deltaTime;
    }
    // Velocity changes before the move, so from rest gravity -10 over 0.1 gives velocity -1 and a
    // move of -0.1.
    position(position() + _velocity * deltaTime);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(world()).Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Of(world()).Remove(*this);
}

}  // namespace engine
