/*
 * Reacts to Buy being added to an entity, checks its price against the balance and turns the
 * request into Bought plus a separate BonusCurrency entity. Currency itself is not changed here.
 */
#include "gameplay/skins/BuySystem.hpp"

#include "engine/ecs/GroupEvent.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

BuySystem::BuySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Buy(), engine::GroupEvent::Added)),
      _game(contexts.game()) {}

void BuySystem::Execute(std::vector<GameEntity*>& entities) {
    // Affordable may be stale by a frame; the balance decides.
    if (!_game.hasCurrency()) {
        return;
    }
    const int balance = _game.currency().Value;
    for (GameEntity* entity : entities) {
        // Filter has already made sure that the price is there.
        const int price = entity->price().Value;
        if (price > balance) {
            continue;
        }
        // A price of 50 leaves a bonus of -50.
        _game.CreateEntity()->AddBonusCurrency(-price);
        entity->isBuy(false);
        entity->isBought(true);
    }
}
