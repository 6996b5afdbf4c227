#include "gameplay/skins/SkinLevelUnlockSystem.hpp"

#include "engine/ecs/GroupEvent.hpp"
#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/SavegameService.hpp"
#include "shell/config/IGameConfig.hpp"

SkinLevelUnlockSystem::SkinLevelUnlockSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CurrentLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

int SkinLevelUnlockSystem::CompletedLevels(Contexts& contexts) {
    const int stored = SavegameService::HighestLevel();
    const int levelCount =
        contexts.config().hasGameConfig() ? static_cast<int>(contexts.config().game().Levels().size()) : 0;
    if (stored >= 0 && stored < levelCount) {
        return stored;
    }
    if (stored != 0) {
        engine::Logger::Get("SkinLevelUnlockSystem")
            .Warn("Stored highest level " + std::to_string(stored) + " is outside the " +
                  std::to_string(levelCount) + " levels; counting 0 completed levels");
    }
    return 0;
}

void SkinLevelUnlockSystem::Execute(std::vector<GameEntity*>&) {
    const int completed = CompletedLevels(_contexts);
    std::vector<GameEntity*> skins;
    _contexts.game().GetGroup(GameMatcher::SkinId()).GetEntities(skins);
    for (GameEntity* skin : skins) {
        if (!skin->isSkinUnlocked() && skin->hasSkinUnlockType() &&
            skin->skinUnlockType().Value == SkinUnlockType::Level && skin->hasSkinUnlockOrder() &&
            skin->skinUnlockOrder().Value <= completed) {
            skin->isSkinUnlocked(true);
        }
    }
}
