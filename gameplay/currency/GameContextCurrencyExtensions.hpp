#pragma once

#include <glm/glm.hpp>

class GameContext;
class GameEntity;

// The one way to credit coins: a collect request that CollectCurrencySystem adds to the balance.
class GameContextCurrencyExtensions {
public:
    GameContextCurrencyExtensions() = delete;

    static GameEntity* CollectCurrency(GameContext& game, int amount);
    // The coins fly from this screen position to the coin counter.
    static GameEntity* CollectCurrencyAt(GameContext& game, glm::vec2 screenPosition, int amount);
    static GameEntity* CollectCurrencyAt(GameContext& game, glm::vec3 worldPosition, int amount);
    // A coin lying on a track, removed with the level.
    static GameEntity* CreateCollectableCurrency(GameContext& game, glm::vec3 worldPosition, int amount);
};
