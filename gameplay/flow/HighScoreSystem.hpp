#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/gamestate/GameStateEntity.hpp"

class Contexts;

// Raises the best score to a new score that beats it. No system list holds it and nothing writes a
// score, so it waits for a game mode that keeps one.
class HighScoreSystem final : public engine::ReactiveSystem<GameStateEntity> {
public:
    explicit HighScoreSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameStateEntity* entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    Contexts& _contexts;
};
