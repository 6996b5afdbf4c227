#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/gamestate/GameStateEntity.hpp"

class Contexts;

// While the hint runs, each recorded move or undo shows the solution's swipe for the new stack size;
// past the end of the solution the last one stays.
class HintSystem final : public engine::ReactiveSystem<GameStateEntity> {
public:
    using ReactiveSystem::Execute;

    explicit HintSystem(Contexts& contexts);

private:
    bool Filter(GameStateEntity* entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

    Contexts& _contexts;
};
