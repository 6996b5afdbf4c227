/*
 * Runs the bar's two buttons and switches the bar's visibility from app and game state events.
 * Link creates one listener entity in each of the two contexts and leaves the bar hidden; round,
 * pause and screen events show or hide it from then on. The handlers keep no state between them:
 * each sets the visibility outright, so the latest event decides.
 */
#include "screens/hud/GameUiView.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "services/tracking/TrackingService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiImageButton.hpp"

void GameUiView::Awake() {
    EntityView::Awake();
    if (RestartButton != nullptr) {
        // The bar is shown only once linked, so a press always finds its contexts.
        RestartButton->AddClickListener(this, [this](UiImageButton&) {
            GameContext& game = contexts()->game();
            // Without a current level the first one, index 0, is tracked and started.
            const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
            TrackingService::Instance->TrackRetryLevel(level);
            // Asking for the start of the index already being played is what makes this a restart.
            game.ReplaceStartLevel(level);
        });
    }
    if (PauseButton != nullptr) {
        PauseButton->AddClickListener(this, [this](UiImageButton&) {
            contexts()->gameState().isPause(true);
            ViewGameContextExtension::CreateGameScreen(contexts()->game(), "MainMenu", true);
        });
    }
}

void GameUiView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    // Releases the entities of an earlier Link, so that linking again does not leave two sets of
    // listeners calling this view.
    DropListeners();
    _appListener = contexts.app().CreateEntity();
    _appListener->AddAnyModalStackListener(this);
    _gameStateListener = contexts.gameState().CreateEntity();
    _gameStateListener->AddAnyRoundStartedListener(this);
    _gameStateListener->AddAnyPauseListener(this);
    _gameStateListener->AddAnyPauseRemovedListener(this);
    gameObject().SetActive(false);
}

void GameUiView::OnAnyModalStack(AppEntity*, const ModalCategory&, const std::vector<GameEntity*>&) {
    // The arguments of the event are ignored: whichever category changed, the stack of screens is
    // looked up anew. A change to another category therefore shows the bar only if no screen is
    // open.
    AppEntity* screens =
        ContextsExtensions::GetEntityWithModalStack(contexts()->app(), ModalCategory::Screen);
    gameObject().SetActive(screens == nullptr || screens->modalStack().Value.empty());
}

void GameUiView::OnAnyRoundStarted(GameStateEntity*) {
    gameObject().SetActive(true);
}

void GameUiView::OnAnyPause(GameStateEntity*) {
    gameObject().SetActive(false);
}

void GameUiView::OnAnyPauseRemoved(GameStateEntity*) {
    gameObject().SetActive(true);
}

void GameUiView::OnDestroyed(GameEntity* entity) {
    EntityView::OnDestroyed(entity);
    DropListeners();
}

void GameUiView::OnDestroy() {
    DropListeners();
    EntityView::OnDestroy();
}

// Can run twice, from OnDestroyed and then OnDestroy: the pointers are cleared, and an entity that
// is no longer enabled is not destroyed again.
void GameUiView::DropListeners() {
    if (_appListener != nullptr && _appListener->isEnabled()) {
        _appListener->Destroy();
    }
    _appListener = nullptr;
    if (_gameStateListener != nullptr && _gameStateListener->isEnabled()) {
        _gameStateListener->Destroy();
    }
    _gameStateListener = nullptr;
}
