/*
 * Lets a scene object hold one entity at a time, with the link itself as the retaining owner. Link
 * and Unlink must alternate and throw otherwise, while UnlinkObject checks first and OnDestroy
 * logs a warning and unlinks whatever is still held.
 */
#include "engine/ecs/EntityLink.hpp"

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/Entity.hpp"
#include "engine/log/Logger.hpp"

namespace engine {

void EntityLink::Link(Entity& entity) {
    if (_entity != nullptr) {
        throw EcsException("EntityLink is already linked to " + _entity->ToString() + "!",
                           "The EntityLink has to be unlinked first.");
    }
    _entity = &entity;
    entity.Retain(this);
}

void EntityLink::Unlink() {
    if (_entity == nullptr) {
        throw EcsException("EntityLink is already unlinked!", "The EntityLink has to be linked first.");
    }
    Entity* entity = _entity;
    // Cleared before Release, which may report the entity to its owner at once; by then the link
    // no longer points at it.
    _entity = nullptr;
    entity->Release(this);
}

void EntityLink::OnDestroy() {
    // A view should unlink before its object goes; releasing here keeps the entity reusable anyway.
    if (_entity != nullptr) {
        Logger::Get("EntityLink").Warn("Object destroyed while still linked to " + _entity->ToString());
        Unlink();
    }
}

EntityLink& LinkObject(GameObject& object, Entity& entity) {
    EntityLink* link = object.GetComponent<EntityLink>();
    if (link == nullptr) {
        link = &object.AddComponent<EntityLink>();
    }
    link->Link(entity);
    return *link;
}

void UnlinkObject(GameObject& object) {
    if (EntityLink* link = object.GetComponent<EntityLink>(); link != nullptr && link->entity() != nullptr) {
        link->Unlink();
    }
}

}  // namespace engine
