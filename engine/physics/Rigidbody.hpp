#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"

namespace engine {

// A body the physics step moves. Kinematic bodies are moved by their owners (through the transform)
// and only give their colliders the right to report contacts; dynamic bodies move by their velocity in
// every fixed step, with gravity only when asked for. There is no collision response.
class Rigidbody : public Behaviour {
public:
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value) { _isKinematic = value; }
    bool useGravity() const { return _useGravity; }
    void useGravity(bool value) { _useGravity = value; }
    const glm::vec3& velocity() const { return _velocity; }
    void velocity(const glm::vec3& value) { _velocity = value; }

    // The object's world position.
    glm::vec3 position() const;
    void position(const glm::vec3& value);

    // One fixed step of motion; the physics world calls it for dynamic bodies.
    void Integrate(float deltaTime, const glm::vec3& gravity);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isKinematic = false;
    bool _useGravity = false;
    glm::vec3 _velocity{0.0f};
};

}  // namespace engine
