#include "services/analytics/InitFacebookSystem.hpp"

#include "engine/log/Logger.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/analytics/StartupMarker.hpp"
#include "services/tracking/AnalyticsConsent.hpp"

InitFacebookSystem::InitFacebookSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::ContinueWithGdprConsent(), engine::GroupEvent::Added)),
      _logger(engine::Logger::Get("InitFacebookSystem")),
      _contexts(contexts) {}

void InitFacebookSystem::Initialize() {
    StartupMarker::Create(_contexts.app(), this);
}

bool InitFacebookSystem::Filter(AppEntity* entity) {
    return entity->isContinueWithGdprConsent();
}

void InitFacebookSystem::Execute(std::vector<AppEntity*>&) {
    AppContext& app = _contexts.app();
    engine::AppEventsSdk& sdk = engine::AnalyticsSdks::Current().appEvents();
    if (!HasAnalyticsConsent(app) || sdk.IsInitialized()) {
        StartupMarker::Release(app, this);
        return;
    }
    _logger.Info("Initialize");
    if (!app.hasMainThreadDispatcher() || app.mainThreadDispatcher().Value == nullptr) {
        // The answer could not reach the entity model; waiting for it would hold start-up for good.
        _logger.Warn("No main-thread dispatcher; not waiting for the SDK");
        sdk.Initialize(nullptr);
        StartupMarker::Release(app, this);
        return;
    }
    IMainThreadDispatcher* dispatcher = app.mainThreadDispatcher().Value;
    Contexts* contexts = &_contexts;
    const void* owner = this;
    // The completion may come on the SDK's thread: it only hands the release to the main thread.
    sdk.Initialize([dispatcher, contexts, owner] {
        dispatcher->Enqueue([contexts, owner] { StartupMarker::Release(contexts->app(), owner); });
    });
}
