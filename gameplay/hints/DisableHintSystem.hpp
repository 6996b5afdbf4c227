#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// A completed level uses its bought hint up; the free tutorial levels do not need it stored.
class DisableHintSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit DisableHintSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
};
