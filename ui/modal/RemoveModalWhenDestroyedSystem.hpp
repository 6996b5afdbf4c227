#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// A destroyed modal entity stops being modal, so that it leaves its stack in the same frame.
class RemoveModalWhenDestroyedSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;
    explicit RemoveModalWhenDestroyedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};
