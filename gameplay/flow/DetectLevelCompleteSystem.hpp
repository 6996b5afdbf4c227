#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Decides the level when a marble has just sunk: once the player's marble is in and nothing rolls or
// sinks any more, the level is won when every marble is in and lost otherwise. While a struck marble
// still rolls or sinks the decision waits for its own outcome.
class DetectLevelCompleteSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit DetectLevelCompleteSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Group<GameEntity>& _activeMarbles;
    // Marbles flagged as blocking the decision (struck ones rolling, sinking ones) and any marble
    // still moving: a marble in motion has not met its outcome yet.
    engine::Group<GameEntity>& _blockers;
};
