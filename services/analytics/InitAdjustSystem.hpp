#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppListeners.hpp"

namespace engine {
class Logger;
}  // namespace engine
class Contexts;

// Starts the install-attribution SDK, with a delayed start, once consent is settled and only with the
// analytics consent; never holds up start-up. When every service has started it adds the A/B session
// parameters (remote values by then) and ends the delayed start, whatever the consent.
class InitAdjustSystem final : public engine::ReactiveSystem<AppEntity>,
                               public engine::IInitializeSystem,
                               public IAnyAllServicesInitializedListener {
public:
    explicit InitAdjustSystem(Contexts& contexts);
    ~InitAdjustSystem() override;
    InitAdjustSystem(const InitAdjustSystem&) = delete;
    InitAdjustSystem& operator=(const InitAdjustSystem&) = delete;

    using ReactiveSystem::Execute;
    void Initialize() override;
    void OnAnyAllServicesInitialized(AppEntity* entity) override;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    engine::Logger& _logger;
    Contexts& _contexts;
    AppEntity* _listener = nullptr;
};
