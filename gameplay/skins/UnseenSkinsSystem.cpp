/*
 * Keeps a marker entity for each watched skin type that has unlocked skins the player has not
 * seen. Changes to either flag, in both directions, are collected, and UpdateUnseenThemes recounts
 * from the groups.
 */
#include "gameplay/skins/UnseenSkinsSystem.hpp"

#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"

namespace {
int CountOfType(GameContext& game, const engine::Matcher& flag, SkinType type) {
    int count = 0;
    for (const GameEntity* skin : game.GetGroup(flag).GetEntities()) {
        if (skin->hasSkinType() && skin->skinType().Value == type) {
            ++count;
        }
    }
    return count;
}
}  // namespace

UnseenSkinsSystem::UnseenSkinsSystem(Contexts& contexts, std::vector<SkinType> skinTypes)
    : ReactiveSystem(
          contexts.game().CreateCollector({{GameMatcher::SkinUnlocked(), engine::GroupEvent::AddedOrRemoved},
                                           {GameMatcher::SkinSeen(), engine::GroupEvent::AddedOrRemoved}})),
      _contexts(contexts),
      _skinTypes(std::move(skinTypes)) {}

void UnseenSkinsSystem::UpdateUnseenThemes() {
    GameContext& game = _contexts.game();
    for (SkinType type : _skinTypes) {
        // Compares counts, not the skins themselves, which relies on seen skins also being
        // unlocked. With 3 unlocked and 2 seen the marker is needed; at 3 and 3 it goes.
        const bool unseen = CountOfType(game, GameMatcher::SkinSeen(), type) <
                            CountOfType(game, GameMatcher::SkinUnlocked(), type);
        GameEntity* flag = ContextsExtensions::GetEntityWithUnseenThemes(game, type);
        // Acts only when the marker and the result disagree, so repeated runs add no second
        // marker.
        if (unseen && flag == nullptr) {
            game.CreateEntity()->AddUnseenThemes(type);
        } else if (!unseen && flag != nullptr) {
            flag->isDestroyed(true);
        }
    }
}
