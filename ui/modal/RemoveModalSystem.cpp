/*
 * Reacts to game entities losing their Modal flag and takes them off the stack that the app
 * context holds for one category. Filter picks the candidates; Execute edits a local copy of the
 * stack, writes it back once and then wakes the entity left on top.
 */
#include "ui/modal/RemoveModalSystem.hpp"

#include <algorithm>

#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"

RemoveModalSystem::RemoveModalSystem(Contexts& contexts, ModalCategory category)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Modal(), engine::GroupEvent::Removed)),
      _contexts(contexts),
      _category(category) {}

bool RemoveModalSystem::Filter(GameEntity* entity) {
    // An entity destroyed outright has lost its category with everything else; it is looked for in
    // the stack all the same, so that the stack never keeps a dead entry.
    if (!entity->isEnabled()) {
        return true;
    }
    return !entity->isModal() && entity->hasModalCategory() && entity->modalCategory().Value == _category;
}

void RemoveModalSystem::Execute(std::vector<GameEntity*>& entities) {
    AppEntity* stackEntity = ContextsExtensions::GetEntityWithModalStack(_contexts.app(), _category);
    if (stackEntity == nullptr) {
        return;
    }
    std::vector<GameEntity*> list = stackEntity->modalStack().Value;
    bool changed = false;
    for (GameEntity* entity : entities) {
        auto it = std::find(list.begin(), list.end(), entity);
        // Destroyed entities pass Filter in every category's system, so not finding one in this
        // stack is normal.
        if (it == list.end()) {
            continue;
        }
        // A disabled entity has lost its components, so only a live one is told to hide.
        if (entity->isEnabled()) {
            entity->isTopModal(false);
            entity->ReplaceModalState(ModalState::Hide);
        }
        list.erase(it);
        entity->Release(stackEntity);
        changed = true;
    }
    // Without a hit the stack is not replaced and its top is not resumed a second time.
    if (!changed) {
        return;
    }
    stackEntity->ReplaceModalStack(_category, list);
    // The back of the list is the top: [A, B] without B makes A the top.
    if (!list.empty()) {
        GameEntity* top = list.back();
        top->isTopModal(true);
        top->ReplaceModalState(ModalState::Resume);
    }
}
