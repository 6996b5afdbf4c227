#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/gamestate/GameStateEntity.hpp"

class Contexts;

// Starts play once per run when the main menu asks for it: the round starts at the stored highest
// level.
class StartRoundSystem final : public engine::ReactiveSystem<GameStateEntity> {
public:
    explicit StartRoundSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameStateEntity* entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    Contexts& _contexts;
};
