/*
 * Awake must run first: it stores the contexts pointer that the consent routine, launched from
 * Start, reads after its one-frame wait.
 */
#include "app/startup/AppSceneRoot.hpp"

#include "model/contexts/Contexts.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

void AppSceneRoot::Awake() {
    SceneRootBehaviour::Awake();
    _contexts = &Contexts::sharedInstance();
    // Lives as long as the run, like the application scene itself.
    _contexts->app().CreateEntity()->AddAnyAppInitializedListener(this);
}

void AppSceneRoot::Start() {
    StartRoutine([this] { return SettleConsent(); });
}

engine::Routine AppSceneRoot::SettleConsent() {
    co_await engine::Wait::Frame();
    AppContext& app = _contexts->app();
    // A missing age counts as unconfirmed. The presence check comes first so that the value is
    // read only when there is one.
    bool ageConfirmed = app.hasGdprAge() && app.gdprAge().Value == GdprStatus::OptIn;
    if (app.isUserAffectedByGdpr() && !ageConfirmed) {
        // The continue flag is not set on this path.
        ViewGameContextExtension::CreateAppPopup(_contexts->game(), "GdprPopup", false);
    } else {
        app.isContinueWithGdprConsent(true);
    }
}

void AppSceneRoot::OnAnyAppInitialized(AppEntity*) {
    gameObject().SetActive(false);
}
