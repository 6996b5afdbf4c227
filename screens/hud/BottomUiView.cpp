/*
 * Shows or hides the bottom bar's buttons as the level and the pause state change. Link subscribes
 * to both, and the handlers end in Hide or Show, which share one tween over the fade group.
 * Buttons are active from the start of a fade-in to the end of a fade-out.
 */
#include "screens/hud/BottomUiView.hpp"

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "screens/hud/BottomUiButton.hpp"

void BottomUiView::Awake() {
    EntityView::Awake();
    SetButtonsActive(false);
}

void BottomUiView::Link(Contexts& contexts, GameEntity* entity) {
    // The buttons listen for as long as the bar lives: set up once, with the contexts of the first link.
    if (!_buttonsSetUp) {
        _buttonsSetUp = true;
        for (BottomUiButton* button : _bottomUiButtons) {
            button->Setup(contexts);
        }
    }
    EntityView::Link(contexts, entity);
    entity->AddAnyCurrentLevelListener(this);
    // A repeated link drops the previous listener entity first, so pause events do not arrive
    // twice.
    DropListener();
    _gameStateListener = contexts.gameState().CreateEntity();
    _gameStateListener->AddAnyPauseListener(this);
    _gameStateListener->AddAnyPauseRemovedListener(this);
    // A level set before linking is applied at once.
    if (contexts.game().hasCurrentLevel()) {
        OnAnyCurrentLevel(nullptr, contexts.game().currentLevel().Value);
    }
}

void BottomUiView::OnAnyCurrentLevel(GameEntity*, int32_t value) {
    const ConfigContext& config = contexts()->config();
    // With a minimum of 5, level 4 hides the bar and level 5 shows it; without a config the
    // minimum is 0.
    const int minLevel = config.hasGameConfig() ? config.game().MinLevelForSkip() : 0;
    if (value < minLevel) {
        Hide();
    } else {
        Show();
    }
}

void BottomUiView::OnAnyPause(GameStateEntity*) {
    Hide();
}

void BottomUiView::OnAnyPauseRemoved(GameStateEntity*) {
    Show();
}

void BottomUiView::Hide() {
    // Both directions drive the same alpha, so the running fade has to stop first.
    _fadeTween.Kill();
    if (_fadeGroup == nullptr) {
        SetButtonsActive(false);
        return;
    }
    _fadeTween =
        engine::TweenFade(*_fadeGroup, 0.0f, kFadeDuration).OnComplete([this] { SetButtonsActive(false); });
}

void BottomUiView::Show() {
    _fadeTween.Kill();
    if (_fadeGroup == nullptr) {
        SetButtonsActive(true);
        return;
    }
    _fadeTween =
        engine::TweenFade(*_fadeGroup, 1.0f, kFadeDuration).OnStart([this] { SetButtonsActive(true); });
}

void BottomUiView::SetButtonsActive(bool active) {
    for (BottomUiButton* button : _bottomUiButtons) {
        button->gameObject().SetActive(active);
    }
}

void BottomUiView::OnDestroyed(GameEntity* entity) {
    // The tween callbacks capture this view and must not outlive it.
    _fadeTween.Kill();
    EntityView::OnDestroyed(entity);
    DropListener();
}

void BottomUiView::OnDestroy() {
    _fadeTween.Kill();
    DropListener();
    EntityView::OnDestroy();
}

void BottomUiView::DropListener() {
    // The entity may already have been destroyed elsewhere.
    if (_gameStateListener != nullptr && _gameStateListener->isEnabled()) {
        _gameStateListener->Destroy();
    }
    _gameStateListener = nullptr;
}
