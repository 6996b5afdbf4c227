/*
 * Unlocks level skins by comparing each skin's unlock order with the stored progress whenever a
 * CurrentLevel is added. The entity that triggered the run is not read; the skins are scanned
 * afresh, so one run catches up with several missed levels.
 */
#include "gameplay/skins/SkinLevelUnlockSystem.hpp"

#include "engine/ecs/GroupEvent.hpp"
#include "engine/log/Logger.hpp"
#include "gameplay/flow/LevelProgress.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/SavegameService.hpp"

SkinLevelUnlockSystem::SkinLevelUnlockSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::CurrentLevel(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

// Static so that a skin cell can print the same number that decides the unlock.
int SkinLevelUnlockSystem::CompletedLevels(Contexts& contexts) {
    return LevelProgress::StoredHighestLevel(LevelProgress::LevelCount(contexts.config()));
}

void SkinLevelUnlockSystem::Execute(std::vector<GameEntity*>&) {
    const int completed = CompletedLevels(_contexts);
    std::vector<GameEntity*> skins;
    _contexts.game().GetGroup(GameMatcher::SkinId()).GetEntities(skins);
    for (GameEntity* skin : skins) {
        // The limit is inclusive: with 5 completed levels, order 5 unlocks and order 6 stays
        // locked. A skin without an unlock order is passed over.
        if (!skin->isSkinUnlocked() && skin->hasSkinUnlockType() &&
            skin->skinUnlockType().Value == SkinUnlockType::Level && skin->hasSkinUnlockOrder() &&
            skin->skinUnlockOrder().Value <= completed) {
            skin->isSkinUnlocked(true);
        }
    }
}
