#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;

// Hands the strongest haptic request of the frame to TapticFeedbackService: a notification beats
// any impact, a stronger impact a weaker one, and a selection only counts when there is neither; at
// most one vibration per frame. Requests made while vibration is switched off are filtered out and
// never vibrate later.
class TapticFeedbackSystem : public engine::ReactiveSystem<AppEntity> {
public:
    explicit TapticFeedbackSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AppEntity>> GetTrigger(Contexts& contexts);

    Contexts& _contexts;
};
