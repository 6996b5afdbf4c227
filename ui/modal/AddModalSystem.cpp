/*
 * Moves new modal entities onto the stack of one category. Initialize creates the entity that
 * holds the stack; Execute looks it up, suspends the old top, appends the additions in creation
 * order and writes the list back.
 */
#include "ui/modal/AddModalSystem.hpp"

#include <algorithm>

#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"

AddModalSystem::AddModalSystem(Contexts& contexts, ModalCategory category)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Modal(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _category(category) {}

void AddModalSystem::Initialize() {
    _contexts.app().CreateEntity()->AddModalStack(_category, {});
}

bool AddModalSystem::Filter(GameEntity* entity) {
    return entity->isModal() && entity->hasModalCategory() && entity->modalCategory().Value == _category;
}

void AddModalSystem::Execute(std::vector<GameEntity*>& entities) {
    AppEntity* stackEntity = ContextsExtensions::GetEntityWithModalStack(_contexts.app(), _category);
    if (stackEntity == nullptr) {
        return;  // before the application list initialized: there is no stack to go to
    }
    // A copy: the stack component itself changes only through ReplaceModalStack at the end, when
    // the states of all affected entities are set.
    std::vector<GameEntity*> list = stackEntity->modalStack().Value;
    if (!list.empty()) {
        GameEntity* covered = list.back();
        covered->isTopModal(false);
        covered->ReplaceModalState(ModalState::Suspend);
    }
    std::vector<GameEntity*> added = entities;
    std::sort(added.begin(), added.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->creationIndex() < b->creationIndex();
    });
    for (GameEntity* entity : added) {
        // The stack holds its entities until they leave it, so none is reused while listed.
        entity->Retain(stackEntity);
        list.push_back(entity);
    }
    // Of three additions A, B and C, the first two go straight to Suspend and only C gets the top
    // flag. A single addition skips this loop.
    for (std::size_t i = 0; i + 1 < added.size(); ++i) {
        added[i]->ReplaceModalState(ModalState::Suspend);
    }
    // Needs at least one addition; back() on an empty list is undefined.
    GameEntity* top = added.back();
    top->isTopModal(true);
    top->ReplaceModalState(ModalState::Show);
    stackEntity->ReplaceModalStack(_category, list);
}
