#pragma once

#include "model/app/AppListeners.hpp"
#include "model/gamestate/GameStateListeners.hpp"
#include "shell/views/EntityView.hpp"

class AppEntity;
class GameStateEntity;
class UiImageButton;

// The top bar over the board: restart, pause and the level label, with the area where swipes count.
// Visible only while a round runs and no screen is open.
class GameUiView : public EntityView,
                   public IAnyModalStackListener,
                   public IAnyRoundStartedListener,
                   public IAnyPauseListener,
                   public IAnyPauseRemovedListener {
public:
    UiImageButton* RestartButton = nullptr;
    UiImageButton* PauseButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;

    void OnAnyModalStack(AppEntity* entity, const ModalCategory& category,
                         const std::vector<GameEntity*>& value) override;
    void OnAnyRoundStarted(GameStateEntity* entity) override;
    void OnAnyPause(GameStateEntity* entity) override;
    void OnAnyPauseRemoved(GameStateEntity* entity) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropListeners();

    AppEntity* _appListener = nullptr;
    GameStateEntity* _gameStateListener = nullptr;
};
