#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Sets AppInitialized in the frame the second of the two readiness flags arrives.
class AppInitializedSystem final : public engine::ReactiveSystem<AppEntity> {
public:
    using ReactiveSystem::Execute;
    explicit AppInitializedSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};
