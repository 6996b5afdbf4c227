#pragma once

#include "engine/scene/Behaviour.hpp"
#include "model/app/AppListeners.hpp"

// The splash overlay; it goes away when the main menu is ready.
class SplashScreenView : public engine::Behaviour, public IAnyGameReadyListener {
public:
    void OnAnyGameReady(AppEntity* entity) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AppEntity* _appListener = nullptr;
};
