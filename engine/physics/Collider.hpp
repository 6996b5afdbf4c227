#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"

namespace engine {

class Rigidbody;

// Base of the colliders. A collider takes part in contacts while it is enabled on an active object; its
// layer is its object's layer. Contacts are sphere overlaps: every collider answers its world sphere.
class Collider : public Behaviour {
public:
    // A trigger reports contacts without pushing; solid colliders do not push each other either (there is
    // no collision response), but a solid collider still touches triggers.
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value) { _isTrigger = value; }
    int layer() const;
    // The rigid body on this object or its nearest ancestor that has one, or nullptr.
    Rigidbody* attachedRigidbody() const;

    virtual glm::vec3 worldCenter() const = 0;
    virtual float worldRadius() const = 0;
    bool Overlaps(const Collider& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
};

}  // namespace engine
