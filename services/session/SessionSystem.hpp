#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;
class SessionTimer;

// A pause ends the session and reports its length; a resume starts a new one. Pauses and resumes
// around an ad, and those before the first session began, are not sessions.
class SessionSystem : public engine::ReactiveSystem<AppEntity> {
public:
    SessionSystem(Contexts& contexts, SessionTimer& timer);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    SessionTimer& _timer;
};
