/*
 * Resets the level's state in the game context in one pass, however many requests came in. Flags
 * and hint components are taken off directly, while entities are only marked destroyed.
 */
#include "gameplay/flow/CleanupLevelSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

CleanupLevelSystem::CleanupLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CleanupLevel(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _cleanupWithLevel(contexts.game().GetGroup(GameMatcher::CleanupWithLevel())) {}

void CleanupLevelSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    game.isLevelComplete(false);
    game.isLevelFailed(false);
    game.isShowHint(false);
    if (GameEntity* level = game.levelEntity()) {
        // The mark is enough for CreateLevelSystem, which refuses a new level only while the
        // running one lacks it.
        level->isDestroyed(true);
    }
    if (game.hasHint()) {
        game.RemoveHint();
    }
    if (game.hasHintMissMatch()) {
        game.RemoveHintMissMatch();
    }
    if (game.hasTutorialDrag()) {
        game.RemoveTutorialDrag();
    }
    // Works on a copy, so the loop does not depend on the group staying unchanged.
    _cleanupWithLevel.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        entity->isDestroyed(true);
    }
}
