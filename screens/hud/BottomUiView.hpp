#pragma once

#include <vector>

#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"
#include "model/gamestate/GameStateListeners.hpp"
#include "shell/views/EntityView.hpp"

namespace engine {
class CanvasGroup;
}
class BottomUiButton;
class GameStateEntity;

// The bar of in-game buttons (hint, undo, skip) under the board: shown from the configured level on,
// faded out while the game is paused. Its buttons are inactive whenever it is faded out.
class BottomUiView : public EntityView,
                     public IAnyCurrentLevelListener,
                     public IAnyPauseListener,
                     public IAnyPauseRemovedListener {
public:
    std::vector<BottomUiButton*> _bottomUiButtons;
    engine::CanvasGroup* _fadeGroup = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;

    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyPause(GameStateEntity* entity) override;
    void OnAnyPauseRemoved(GameStateEntity* entity) override;

    void Show();
    void Hide();

    static constexpr float kFadeDuration = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetButtonsActive(bool active);
    void DropListener();

    GameStateEntity* _gameStateListener = nullptr;
    bool _buttonsSetUp = false;
    // The running fade. A new fade kills it: an old hide that completed after a newer show would
    // otherwise switch the buttons off under a visible bar.
    engine::TweenHandle _fadeTween;
};
