#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;
class SessionTimer;

// The first session of a launch begins once every service is ready: its start is stored and
// reported, and the installed identifier is checked against the configured one.
class StartInitialSessionSystem : public engine::ReactiveSystem<AppEntity> {
public:
    StartInitialSessionSystem(Contexts& contexts, SessionTimer& timer);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    SessionTimer& _timer;
};
