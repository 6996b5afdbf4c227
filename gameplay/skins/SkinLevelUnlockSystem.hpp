#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// At every level start, unlocks the Level skins whose unlock order the completed levels have reached.
// Unlocks stay when play wraps back to the first level.
class SkinLevelUnlockSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit SkinLevelUnlockSystem(Contexts& contexts);

    // The stored highest level; a value outside the configured levels (a corrupt or outdated store)
    // counts as 0, so it cannot unlock skins the player never earned.
    static int CompletedLevels(Contexts& contexts);

private:
    bool Filter(GameEntity*) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
};
