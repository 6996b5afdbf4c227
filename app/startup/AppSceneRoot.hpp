#pragma once

#include "app/startup/SceneRootBehaviour.hpp"
#include "model/app/AppListeners.hpp"

class Contexts;

// The application scene's root: one frame after start it settles consent or asks for the consent
// popup, and it hides once the application is initialized.
class AppSceneRoot : public SceneRootBehaviour, public IAnyAppInitializedListener {
public:
    void OnAnyAppInitialized(AppEntity* entity) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine SettleConsent();

    Contexts* _contexts = nullptr;
};
