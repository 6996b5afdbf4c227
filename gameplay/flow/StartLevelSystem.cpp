/*
 * Answers a start request by raising one flag on the game context, which decides whether clean-up
 * or creation comes next.
 */
#include "gameplay/flow/StartLevelSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

StartLevelSystem::StartLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::StartLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool StartLevelSystem::Filter(GameEntity* entity) {
    return entity->hasStartLevel();
}

void StartLevelSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    // The requested index is neither read nor removed here; it stays in StartLevel.
    if (game.isLevel()) {
        game.isCleanupLevel(true);
    } else {
        game.isCreateLevel(true);
    }
}
