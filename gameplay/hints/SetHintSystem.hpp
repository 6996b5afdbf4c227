#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// A rewarded unlock: the current level's hint is stored as bought and the level starts again, so the
// hint runs from the first move.
class SetHintSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit SetHintSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
};
