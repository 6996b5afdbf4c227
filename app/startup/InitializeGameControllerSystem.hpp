#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Starts the game at the beginning of the frame after the application became initialized.
class InitializeGameControllerSystem final : public engine::ReactiveSystem<AppEntity> {
public:
    using ReactiveSystem::Execute;
    explicit InitializeGameControllerSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;
};
