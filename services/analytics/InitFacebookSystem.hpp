#pragma once

#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace engine {
class Logger;
}  // namespace engine
class Contexts;

// Initializes the social-network app-events SDK once consent is settled, only with the analytics
// consent; start-up waits for the initialization to complete.
class InitFacebookSystem final : public engine::ReactiveSystem<AppEntity>, public engine::IInitializeSystem {
public:
    explicit InitFacebookSystem(Contexts& contexts);

    using ReactiveSystem::Execute;
    void Initialize() override;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    engine::Logger& _logger;
    Contexts& _contexts;
};
