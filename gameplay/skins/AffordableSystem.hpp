#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;
class GameContext;

// Marks every priced entity Affordable exactly while the balance covers its price, and sets CanBuy
// while any is. No system list runs it: nothing in the game puts a Price on an entity.
class AffordableSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit AffordableSystem(Contexts& contexts);

private:
    // A change of a price re-evaluates too, as long as there is a balance to compare with.
    bool Filter(GameEntity*) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    GameContext& _game;
};
