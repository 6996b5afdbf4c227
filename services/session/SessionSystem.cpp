/*
 * Ends or restarts the session when the pause flag is added or removed. Filter drops changes
 * during an ad, so the timer runs on through it. Execute goes by the flag's current value, not by
 * the entities collected.
 */
#include "services/session/SessionSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/session/BundleCheck.hpp"
#include "services/session/SessionTimer.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"

SessionSystem::SessionSystem(Contexts& contexts, SessionTimer& timer)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::AppPaused(), engine::GroupEvent::AddedOrRemoved)),
      _contexts(contexts),
      _timer(timer) {}

bool SessionSystem::Filter(AppEntity*) {
    AppContext& app = _contexts.app();
    return app.hasSessionStart() && !app.isShowingAd();
}

void SessionSystem::Execute(std::vector<AppEntity*>&) {
    AppContext& app = _contexts.app();
    if (app.isAppPaused()) {
        TrackingService::Instance->TracKSessionEnd(
            _timer.ElapsedSeconds(TimeService::Instance->RealtimeSinceStartup()));
        return;
    }
    // Filter required a stored session start, so a resume that arrives here is at least the second
    // session.
    app.isFirstSession(false);
    app.ReplaceSessionStart(TimeService::Instance->UtcNow());
    _timer.Start(TimeService::Instance->RealtimeSinceStartup());
    TrackingService::Instance->TrackSessionStart();
    CheckBundleIdentifier(_contexts);
}
