#pragma once

namespace engine {

class Entity;
class IComponent;

// The context's side of an entity's changes: keeps groups, indices and the entity pool up to date.
class IEntityOwner {
public:
    virtual ~IEntityOwner() = default;
    virtual void OnComponentAdded(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void OnComponentReplaced(Entity& entity, int index, IComponent* previous,
                                     IComponent* replacement) = 0;
    virtual void OnDestroyEntity(Entity& entity) = 0;
    virtual void OnEntityReleased(Entity& entity) = 0;
};

}  // namespace engine
