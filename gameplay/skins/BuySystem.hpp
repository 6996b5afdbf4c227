#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;
class GameContext;

// Buys the priced, affordable entities asked to be bought: each becomes Bought and leaves a
// BonusCurrency of minus its price. No system list runs it, and nothing reads BonusCurrency.
class BuySystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit BuySystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override {
        return entity->hasPrice() && entity->isAffordable() && entity->isBuy();
    }
    void Execute(std::vector<GameEntity*>& entities) override;

    GameContext& _game;
};
