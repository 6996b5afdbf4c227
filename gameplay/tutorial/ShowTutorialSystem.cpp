/*
 * Turns each StartLevel that passes the filter into a new game entity flagged ShowHint.
 */
#include "gameplay/tutorial/ShowTutorialSystem.hpp"

#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

ShowTutorialSystem::ShowTutorialSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::StartLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool ShowTutorialSystem::Filter(GameEntity* entity) {
    const GameContext& game = _contexts.game();
    const ConfigContext& config = _contexts.config();
    // The two has-checks come first because they guard the reads in the comparison. With a
    // MaxTutorialLevel of 3, levels 0, 1 and 2 pass and level 3 does not.
    return entity->hasStartLevel() && game.hasCurrentLevel() && config.hasGameConfig() &&
           game.currentLevel().Value < config.game().MaxTutorialLevel();
}

void ShowTutorialSystem::Execute(std::vector<GameEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        _contexts.game().CreateEntity()->isShowHint(true);
    }
}
