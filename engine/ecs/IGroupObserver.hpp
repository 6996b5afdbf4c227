#pragma once

namespace engine {

class Entity;
class GroupBase;
class IComponent;

// Told of every entity that enters or leaves a group; a replacement arrives as a removal of the old
// component followed by an addition of the new one, then an update.
class IGroupObserver {
public:
    virtual ~IGroupObserver() = default;
    virtual void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityUpdated(GroupBase& group, Entity& entity, int index, IComponent* previous,
                                 IComponent* replacement) {}
};

}  // namespace engine
