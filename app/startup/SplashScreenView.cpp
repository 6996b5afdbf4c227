/*
 * Listens for the game-ready event through an entity of its own, destroys its object on it, and
 * removes that entity in OnDestroy.
 */
#include "app/startup/SplashScreenView.hpp"

#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"

void SplashScreenView::Start() {
    _appListener = Contexts::sharedInstance().app().CreateEntity();
    _appListener->AddAnyGameReadyListener(this);
}

void SplashScreenView::OnAnyGameReady(AppEntity*) {
    world().Destroy(gameObject());
}

void SplashScreenView::OnDestroy() {
    // The pointer is still null if Start never ran.
    if (_appListener != nullptr && _appListener->isEnabled()) {
        _appListener->Destroy();
    }
    _appListener = nullptr;
}
