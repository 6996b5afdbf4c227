/*
 * Derives the price of each skin type from the number of its unlocked Money skins, once at
 * initialization and again whenever a skin's unlocked flag is added or removed. The price is
 * always counted anew from the entities, never stepped up, so repeated runs give the same result.
 */
#include "gameplay/skins/SkinCostSystem.hpp"

#include <algorithm>
#include <utility>

#include "engine/ecs/GroupEvent.hpp"
#include "engine/log/Logger.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"

SkinCostSystem::SkinCostSystem(Contexts& contexts, std::vector<SkinType> skinTypes)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::SkinUnlocked(), engine::GroupEvent::AddedOrRemoved)),
      _contexts(contexts),
      _skinTypes(std::move(skinTypes)) {}

void SkinCostSystem::UpdateThemeCost() {
    // Tested before the configuration is read; prices set earlier, if there are any, stay as they
    // are.
    if (!_contexts.config().hasGameConfig()) {
        engine::Logger::Get("SkinCostSystem").Error("No game configuration: skin prices are not set");
        return;
    }
    const IGameConfig& config = _contexts.config().game();
    GameContext& game = _contexts.game();
    for (SkinType type : _skinTypes) {
        int unlockedMoneySkins = 0;
        for (const GameEntity* skin : game.GetGroup(GameMatcher::SkinUnlocked()).GetEntities()) {
            if (skin->hasSkinType() && skin->skinType().Value == type && skin->hasSkinUnlockType() &&
                skin->skinUnlockType().Value == SkinUnlockType::Money) {
                ++unlockedMoneySkins;
            }
        }
        // A default skin that is not a Money skin leaves no Money skin unlocked at first; the first
        // purchase still costs the base price.
        const int bought = std::max(unlockedMoneySkins - 1, 0);
        // With a base of 100 and an increase of 50, three unlocked Money skins count as two bought
        // and give 200; none or one gives 100.
        const int price = config.BaseThemeCost() + config.ThemeCostIncrease() * bought;
        GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(game, type);
        // The type's entity is created on the first run and reused afterwards, so each type keeps
        // a single price.
        if (cost == nullptr) {
            cost = game.CreateEntity();
        }
        cost->ReplaceSkinCost(type, price);
    }
}
