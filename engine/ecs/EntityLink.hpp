#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

class Entity;

// Ties a scene object to the entity it shows. While linked the entity is retained, so it cannot be
// reused under the object's feet; unlinking releases it.
class EntityLink : public Behaviour {
public:
    Entity* entity() const { return _entity; }
    // Linking an object that is already linked is an error.
    void Link(Entity& entity);
    void Unlink();

protected:
    void OnDestroy() override;

private:
    Entity* _entity = nullptr;
};

// Links the object to the entity, adding the link component when the object has none yet.
EntityLink& LinkObject(GameObject& object, Entity& entity);
// Unlinks the object when it is linked; otherwise does nothing.
void UnlinkObject(GameObject& object);

}  // namespace engine
