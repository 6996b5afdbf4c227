/*
 * Opens the launch's first session when the services-initialized flag is added. Storing
 * SessionStart also lets SessionSystem's filter pass from then on, and starting the timer gives
 * the next pause a reading to measure from.
 */
#include "services/session/StartInitialSessionSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/session/BundleCheck.hpp"
#include "services/session/SessionTimer.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"

StartInitialSessionSystem::StartInitialSessionSystem(Contexts& contexts, SessionTimer& timer)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::AllServicesInitialized(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _timer(timer) {}

bool StartInitialSessionSystem::Filter(AppEntity* entity) {
    // Checks again, as the flag may have gone since the change was collected.
    return entity->areAllServicesInitialized();
}

void StartInitialSessionSystem::Execute(std::vector<AppEntity*>&) {
    _contexts.app().ReplaceSessionStart(TimeService::Instance->UtcNow());
    _timer.Start(TimeService::Instance->RealtimeSinceStartup());
    TrackingService::Instance->TrackSessionStart();
    CheckBundleIdentifier(_contexts);
}
