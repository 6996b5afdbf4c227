/*
 * Declares a reactive system that looks at one group of pending entities, both at initialization
 * and after removals from it.
 */
#pragma once

#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Sets AllServicesInitialized once no service is pending any more.
class AllServicesInitializedSystem final : public engine::ReactiveSystem<AppEntity>,
                                           public engine::IInitializeSystem {
public:
    using ReactiveSystem::Execute;
    explicit AllServicesInitializedSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(AppEntity* entity) override;
    // Without the using-declaration above, this override would hide the other Execute names
    // inherited from ReactiveSystem.
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    void Check();

    Contexts& _contexts;
    engine::Group<AppEntity>& _pending;
};
