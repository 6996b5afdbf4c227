/*
 * Compares one balance with every price whenever the currency or a price is added or removed. The
 * trigger entities are ignored: Execute goes through the whole Price group again, since a new
 * balance can change the answer for each of them.
 */
#include "gameplay/skins/AffordableSystem.hpp"

#include "engine/ecs/GroupEvent.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

AffordableSystem::AffordableSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector({{GameMatcher::Currency(), engine::GroupEvent::AddedOrRemoved},
                                           {GameMatcher::Price(), engine::GroupEvent::AddedOrRemoved}})),
      _game(contexts.game()) {}

// Execute reads the currency unchecked and relies on this test.
bool AffordableSystem::Filter(GameEntity*) {
    return _game.hasCurrency();
}

void AffordableSystem::Execute(std::vector<GameEntity*>&) {
    const int balance = _game.currency().Value;
    bool any = false;
    std::vector<GameEntity*> priced;
    _game.GetGroup(GameMatcher::Price()).GetEntities(priced);
    for (GameEntity* entity : priced) {
        // An exact match is enough: a balance of 50 affords a price of 50.
        const bool affordable = balance >= entity->price().Value;
        entity->isAffordable(affordable);
        any = any || affordable;
    }
    // With no priced entity this clears CanBuy.
    _game.isCanBuy(any);
}
