/*
 * Recomputes, for each configured skin type, whether a purchase is possible when Currency is
 * added, and creates or retires the type's CanPurchaseTheme entity to match. It reads the price
 * from the SkinCost entity and the candidates from SkinService.
 */
#include "gameplay/skins/SkinCanPurchaseSystem.hpp"

#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "gameplay/skins/SkinService.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"

SkinCanPurchaseSystem::SkinCanPurchaseSystem(Contexts& contexts, std::vector<SkinType> skinTypes)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Currency(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _skinTypes(std::move(skinTypes)) {}

void SkinCanPurchaseSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = _contexts.game();
    if (!game.hasCurrency()) {
        return;
    }
    const int balance = game.currency().Value;
    for (SkinType type : _skinTypes) {
        // Without a price yet nothing counts as affordable.
        const GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(game, type);
        // All three must hold, and an equal balance counts: with a price of 100 and a locked Money
        // skin left, 100 coins will do and 99 won't.
        const bool can = cost != nullptr &&
                         !SkinService::GetLockedSkins(game, type, SkinUnlockType::Money).empty() &&
                         balance >= cost->skinCost().Value;
        GameEntity* flag = ContextsExtensions::GetEntityWithCanPurchaseTheme(game, type);
        // A flag already standing is left alone, so there is no second one for the type.
        if (can && flag == nullptr) {
            game.CreateEntity()->AddCanPurchaseTheme(type);
        } else if (!can && flag != nullptr) {
            // Marked and not destroyed on the spot; readers such as SkinButton treat a marked flag
            // as gone.
            flag->isDestroyed(true);
        }
    }
}
