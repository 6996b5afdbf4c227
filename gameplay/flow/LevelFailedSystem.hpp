#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "engine/scene/Lifetime.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Acts on a lost level unless it was already won: reports the failure and, after the fail animation,
// asks for a vibration and the fail popup.
class LevelFailedSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    static constexpr const char* PopupName = "LevelFailPopup";

    explicit LevelFailedSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->isLevelFailed(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    // Delayed reactions scheduled here die with this system.
    engine::Lifetime _lifetime;
};
