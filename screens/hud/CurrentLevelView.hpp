/*
 * Declares a label view that receives its contexts in the constructor and its widgets through
 * public pointers, set after construction. The game's events call its handlers, and the private
 * state is what it must release when destroyed.
 */
#pragma once

#include "engine/scene/Behaviour.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "model/game/GameListeners.hpp"

namespace engine {
class CanvasGroup;
}
class Contexts;
class GameEntity;
class UiLabel;

// The level label of the top bar: "Level 1" for the first level, or the bonus label that flashes in.
class CurrentLevelView : public engine::Behaviour,
                         public IAnyCurrentLevelListener,
                         public IAnyBonusLevelListener,
                         public IAnyBonusLevelRemovedListener {
public:
    explicit CurrentLevelView(Contexts& contexts) : _contexts(&contexts) {}

    // The widget pointers are not owned. Each may stay null, and its part of the display is then
    // skipped.
    UiLabel* _levelText = nullptr;
    UiLabel* _bonusText = nullptr;
    engine::CanvasGroup* _bonusFadeGroup = nullptr;

    void OnAnyCurrentLevel(GameEntity* entity, int32_t value) override;
    void OnAnyBonusLevel(GameEntity* entity) override;
    void OnAnyBonusLevelRemoved(GameEntity* entity) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ApplyBonusState();

    Contexts* _contexts;
    GameEntity* _gameListener = nullptr;
    // Kept beyond the event that starts it, so that a repeated bonus event or the view's
    // destruction can stop it.
    engine::SequenceHandle _bonusTween;
};
