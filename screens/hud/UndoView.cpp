/*
 * Turns the undo button on and off as moves are recorded and levels change, and passes a click on
 * as a flag in the game context. Setup creates two listener entities, one for level events and one
 * for the undo stack; OnDestroy destroys both. SetAttention runs separately and touches only the
 * button's scale.
 */
#include "screens/hud/UndoView.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/buttons/UiInGameButton.hpp"

void UndoView::Setup(Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (_button != nullptr) {
        // The click only sets the flag; the button's own state changes when the stack listener
        // reports.
        _button->AddClickListener(this, [&contexts](UiInGameButton&) { contexts.game().isApplyUndo(true); });
    }
    _gameListener = contexts.game().CreateEntity();
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyLevelCompleteListener(this);
    _gameListener->AddAnyLevelFailedListener(this);
    _gameStateListener = contexts.gameState().CreateEntity();
    _gameStateListener->AddAnyUndoStackListener(this);
    // Nothing to take back before the first move.
    SetEnabled(contexts.gameState().hasUndoStack() && !contexts.gameState().undoStack().Value.empty());
}

void UndoView::OnAnyCurrentLevel(GameEntity*, int32_t) {
    SetEnabled(false);
}
void UndoView::OnAnyLevelComplete(GameEntity*) {
    SetEnabled(false);
}
void UndoView::OnAnyLevelFailed(GameEntity*) {
    SetEnabled(false);
}
void UndoView::OnAnyUndoStack(GameStateEntity*,
                              const std::vector<std::vector<std::shared_ptr<IUndoState>>>& value) {
    SetEnabled(!value.empty());
}

void UndoView::SetAttention(bool on) {
    // A repeated call with the same value leaves a running pulse undisturbed.
    if (on == _isAttention) {
        return;
    }
    _isAttention = on;
    // Killing the old pulse puts the scale back to 1 through its OnKill, so a new one swings
    // between 1 and 1.1.
    _attentionTween.Kill();
    if (!on || _button == nullptr) {
        return;
    }
    engine::Transform& transform = _button->gameObject().transform();
    _attentionTween = engine::TweenScale(transform, 1.1f, 0.5f)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetLink(_button->gameObject())
                          .OnKill([&transform] { transform.localScale(glm::vec3(1.0f)); });
}

void UndoView::OnDestroy() {
    _attentionTween.Kill();
    // An entity that is already disabled must not be destroyed again.
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
    if (_gameStateListener != nullptr && _gameStateListener->isEnabled()) {
        _gameStateListener->Destroy();
    }
    _gameStateListener = nullptr;
}
