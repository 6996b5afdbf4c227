/*
 * Keeps the scene root as its base class leaves it until the game-initialized event, which
 * activates it and creates two canvases and the main menu.
 */
#include "app/startup/GameSceneRoot.hpp"

#include "model/contexts/Contexts.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

void GameSceneRoot::Awake() {
    // The base may deactivate the object here; the event handler activates it again.
    SceneRootBehaviour::Awake();
    _contexts = &Contexts::sharedInstance();
    _contexts->app().CreateEntity()->AddAnyGameInitializedListener(this);
}

void GameSceneRoot::OnAnyGameInitialized(AppEntity*) {
    gameObject().SetActive(true);
    GameContext& game = _contexts->game();
    ViewGameContextExtension::CreateGameCanvasView(game, "GameUi", true);
    ViewGameContextExtension::CreateGameCanvasView(game, "BottomUi", true);
    ViewGameContextExtension::CreateGameScreen(game, "MainMenu", true);
}
