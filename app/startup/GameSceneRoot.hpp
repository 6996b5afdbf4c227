#pragma once

#include "app/startup/SceneRootBehaviour.hpp"
#include "model/app/AppListeners.hpp"

class Contexts;

// The game scene's root: shows itself and opens the heads-up bars and the main menu once the game
// is initialized.
class GameSceneRoot : public SceneRootBehaviour, public IAnyGameInitializedListener {
public:
    void OnAnyGameInitialized(AppEntity* entity) override;

protected:
    void Awake() override;

private:
    Contexts* _contexts = nullptr;
};
