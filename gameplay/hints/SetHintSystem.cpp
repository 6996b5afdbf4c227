/*
 * Turns hint unlocks into a saved hint and a StartLevel request for the same level, then ends the
 * request entities.
 */
#include "gameplay/hints/SetHintSystem.hpp"

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/SavegameService.hpp"

SetHintSystem::SetHintSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ActivateHint(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool SetHintSystem::Filter(GameEntity* entity) {
    return entity->isActivateHint();
}

void SetHintSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    if (!game.hasCurrentLevel()) {
        engine::Logger::Get("SetHintSystem")
            .Warn("A hint was unlocked with no level running; nothing stored");
    } else {
        // Several unlocks in one pass still store the hint and request the restart once.
        const int level = game.currentLevel().Value;
        // The hint is saved before the restart is requested, because EnableHintSystem asks HasHint
        // when the new attempt's directions arrive.
        SavegameService::SetHint(level, true);
        game.ReplaceStartLevel(level);
    }
    // Each unlock is its own request entity; left alive, one would pile up per video watched.
    for (GameEntity* request : entities) {
        request->isDestroyed(true);
    }
}
