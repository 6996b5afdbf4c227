#pragma once

#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"
#include "model/gamestate/GameStateListeners.hpp"
#include "screens/hud/BottomUiButton.hpp"

class GameEntity;
class GameStateEntity;

// Takes back the latest move. Usable exactly while a move is recorded and the level is still open.
class UndoView : public BottomUiButton,
                 public IAnyCurrentLevelListener,
                 public IAnyLevelCompleteListener,
                 public IAnyLevelFailedListener,
                 public IAnyUndoStackListener {
public:
    void Setup(Contexts& contexts) override;
    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyLevelComplete(GameEntity* entity) override;
    void OnAnyLevelFailed(GameEntity* entity) override;
    void OnAnyUndoStack(GameStateEntity* entity,
                        const std::vector<std::vector<std::shared_ptr<IUndoState>>>& value) override;
    // A pulse that draws the eye to the button.
    void SetAttention(bool on);

protected:
    void OnDestroy() override;

private:
    bool _isAttention = false;
    engine::TweenHandle _attentionTween;
    GameEntity* _gameListener = nullptr;
    GameStateEntity* _gameStateListener = nullptr;
};
