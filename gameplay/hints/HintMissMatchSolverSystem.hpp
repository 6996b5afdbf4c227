#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/gamestate/GameStateEntity.hpp"

class Contexts;

// Resumes a suspended hint once undo has taken the stack below the size remembered at the deviation.
class HintMissMatchSolverSystem final : public engine::ReactiveSystem<GameStateEntity> {
public:
    using ReactiveSystem::Execute;

    explicit HintMissMatchSolverSystem(Contexts& contexts);

private:
    bool Filter(GameStateEntity* entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

    Contexts& _contexts;
};
