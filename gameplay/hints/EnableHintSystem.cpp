#include "gameplay/hints/EnableHintSystem.hpp"

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/SavegameService.hpp"

EnableHintSystem::EnableHintSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::HintDirections(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool EnableHintSystem::Filter(GameEntity* entity) {
    const GameContext& game = _contexts.game();
    // A level torn down in this frame, before its first pass here, must not start its hint after the
    // clean-up: the next attempt would inherit it.
    return entity->hasHintDirections() && !game.isCleanupLevel() && game.hasCurrentLevel() &&
           SavegameService::HasHint(_contexts.config(), game.currentLevel().Value);
}

void EnableHintSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = _contexts.game();
    const auto& directions = game.hintDirections().Value;
    if (directions.empty()) {
        // No first swipe to show: the level plays without a hint rather than showing a made-up one.
        engine::Logger::Get("EnableHintSystem")
            .Warn("Level " + std::to_string(game.currentLevel().Value) +
                  " has no stored solution; no hint is shown");
        return;
    }
    engine::Logger::Get("EnableHintSystem")
        .Debug("Hint on for level " + std::to_string(game.currentLevel().Value));
    game.isShowHint(true);
    game.ReplaceHint(directions.front());
}
