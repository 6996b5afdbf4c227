#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Turns a level request into the first step of the change: the running level is cleaned up first;
// without one the new level is created at once.
class StartLevelSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit StartLevelSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};
