#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Takes back the latest recorded move: every state of its snapshot is put back, marbles first. A level
// that is already won or lost stays as it is.
class ApplyUndoSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit ApplyUndoSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->isApplyUndo(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};
