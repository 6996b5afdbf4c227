/*
 * Turns the Destroyed flag on a modal entity into the loss of its Modal flag, which is the event
 * RemoveModalSystem collects; that system then updates the stack.
 */
#include "ui/modal/RemoveModalWhenDestroyedSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

RemoveModalWhenDestroyedSystem::RemoveModalWhenDestroyedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Destroyed(), engine::GroupEvent::Added)) {}

bool RemoveModalWhenDestroyedSystem::Filter(GameEntity* entity) {
    return entity->isDestroyed() && entity->isModal();
}

void RemoveModalWhenDestroyedSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->isModal(false);
    }
}
