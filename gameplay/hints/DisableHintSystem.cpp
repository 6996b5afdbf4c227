/*
 * Clears the saved hint of the current level on completion, so a later attempt cannot run on the
 * same unlock.
 */
#include "gameplay/hints/DisableHintSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/SavegameService.hpp"

DisableHintSystem::DisableHintSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::LevelComplete(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool DisableHintSystem::Filter(GameEntity* entity) {
    // Execute reads the current level without a check of its own, so the filter has to demand it.
    return entity->isLevelComplete() && _contexts.game().hasCurrentLevel();
}

void DisableHintSystem::Execute(std::vector<GameEntity*>&) {
    SavegameService::SetHint(_contexts.game().currentLevel().Value, false);
}
