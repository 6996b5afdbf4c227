/*
 * Waits for the flag that all services are initialized to be added, then reads the consent once
 * and passes it to TrackingService.
 */
#include "services/tracking/TrackingSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/AnalyticsConsent.hpp"
#include "services/tracking/TrackingService.hpp"

TrackingSystem::TrackingSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts)), _contexts(contexts) {}

std::unique_ptr<engine::Collector<AppEntity>> TrackingSystem::GetTrigger(Contexts& contexts) {
    return contexts.app().CreateCollector(AppMatcher::AllServicesInitialized(), engine::GroupEvent::Added);
}

bool TrackingSystem::Filter(AppEntity* entity) {
    // Checks the flag again, as it may have been removed between collection and execution.
    return entity->areAllServicesInitialized();
}

void TrackingSystem::Execute(std::vector<AppEntity*>& entities) {
    AppContext& app = _contexts.app();
    const bool consent = HasAnalyticsConsent(app);
    for ([[maybe_unused]] AppEntity* entity : entities) {
        // Instance is dereferenced unchecked, so the service must exist before the flag is set.
        TrackingService::Instance->SetGdprConsent(consent);
    }
}
