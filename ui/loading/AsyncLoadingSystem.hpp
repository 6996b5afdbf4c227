#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Opens the loading overlay when AsyncLoading is set: a pooled view on the application canvas.
class AsyncLoadingSystem final : public engine::ReactiveSystem<AppEntity> {
public:
    using ReactiveSystem::Execute;
    explicit AsyncLoadingSystem(Contexts& contexts);

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
};
