#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Credits collect requests: adds their coins to the balance once per run and starts a burst of flying
// coins for a request that names where its coins come from.
class CollectCurrencySystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;
    explicit CollectCurrencySystem(Contexts& contexts);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};
