#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Measures the screen's safe area once at start-up, publishes its insets as SafeArea and derives from
// them, with the reference resolution, the SafeAreaFactor the canvases and the widgets convert by.
// Only the top and bottom insets are measured; left and right are always 0.
class SafeAreaSystem final : public engine::ReactiveSystem<AppEntity>, public engine::IInitializeSystem {
public:
    using ReactiveSystem::Execute;
    explicit SafeAreaSystem(Contexts& contexts);

    void Initialize() override;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void SetSafeAreaFactor(const SafeAreaComponent& safeArea);

    Contexts& _contexts;
};
