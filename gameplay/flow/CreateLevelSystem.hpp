#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Builds the requested level: a fresh undo history, the level entity that names the level's asset
// (the view system instantiates it) and the current level index.
class CreateLevelSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit CreateLevelSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    // Every collected entity counts: the request is set during one frame's events and removed at the
    // end of that frame, before this system sees it in the next.
    bool Filter(GameEntity* entity) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    int RequestedLevel();

    Contexts& _contexts;
};
