/*
 * Builds the two kinds of coin entity. A collect request carries the collected flag from the
 * start, so CollectCurrencySystem credits it on its next run. A coin on a track has an amount but
 * no flag, and counts for nothing until something sets it.
 */
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"

#include "model/contexts/Contexts.hpp"

GameEntity* GameContextCurrencyExtensions::CollectCurrency(GameContext& game, int amount) {
    GameEntity* entity = game.CreateEntity();
    entity->isCollectableCurrency(true);
    entity->isCurrencyCollected(true);
    // Amount and flag together make the entity match that system's collector; either one alone
    // would not.
    entity->AddCurrencyAmount(amount);
    return entity;
}

GameEntity* GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& game, glm::vec2 screenPosition,
                                                             int amount) {
    GameEntity* entity = CollectCurrency(game, amount);
    entity->AddCurrencySourceScreen(screenPosition);
    return entity;
}

GameEntity* GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& game, glm::vec3 worldPosition,
                                                             int amount) {
    GameEntity* entity = CollectCurrency(game, amount);
    // Kept as a world position here and projected to the screen only when the request is credited.
    entity->AddCurrencySourceWorld(worldPosition);
    return entity;
}

GameEntity* GameContextCurrencyExtensions::CreateCollectableCurrency(GameContext& game,
                                                                     glm::vec3 worldPosition, int amount) {
    GameEntity* entity = game.CreateEntity();
    entity->isCollectableCurrency(true);
    // Puts the coin in the group that CleanupLevelSystem marks destroyed.
    entity->isCleanupWithLevel(true);
    entity->AddCurrencyAmount(amount);
    // This position is not a burst source: crediting looks only at the two currency source
    // components.
    entity->AddPosition3(worldPosition);
    entity->AddAsset("CurrencyView");
    return entity;
}
