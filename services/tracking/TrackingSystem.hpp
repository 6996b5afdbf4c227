#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Once every service has started, hands the analytics consent to all trackers: true unless the
// player opted out of analytics.
class TrackingSystem : public engine::ReactiveSystem<AppEntity> {
public:
    explicit TrackingSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AppEntity>> GetTrigger(Contexts& contexts);

    Contexts& _contexts;
};
