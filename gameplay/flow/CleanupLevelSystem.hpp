#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Tears the running level down: its outcome, its hint state, the level entity and everything that
// lives only as long as the level. The level's view answers by requesting the next level's creation.
class CleanupLevelSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    explicit CleanupLevelSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    // Every collected entity counts, also one the end-of-frame clean-up already emptied.
    bool Filter(GameEntity* entity) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Group<GameEntity>& _cleanupWithLevel;
    std::vector<GameEntity*> _buffer;
};
