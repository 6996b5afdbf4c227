#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// What the hand shows: the shown direction from the player's marble, taken once per change of the hint,
// or nothing once the level is complete.
class SetHintDragSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit SetHintDragSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
};
