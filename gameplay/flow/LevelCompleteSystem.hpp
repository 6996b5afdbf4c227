#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "engine/scene/Lifetime.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Acts on a won level unless it was already lost: stores the progress, reports the completion and,
// after the win animation, asks for the level-complete popup (after the last level the all-levels
// popup, with a vibration).
class LevelCompleteSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    static constexpr const char* PopupName = "LevelCompletePopup";
    static constexpr const char* LastLevelPopupName = "AllLevelCompletePopup";

    explicit LevelCompleteSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->isLevelComplete(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    // Delayed reactions scheduled here die with this system.
    engine::Lifetime _lifetime;
};
