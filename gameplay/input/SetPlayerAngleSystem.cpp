/*
 * Passes a published swipe heading on to the player-controlled entity as its ChangeAngle.
 */
#include "gameplay/input/SetPlayerAngleSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/input/InputMatcher.hpp"

SetPlayerAngleSystem::SetPlayerAngleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Input(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool SetPlayerAngleSystem::Filter(InputEntity* entity) {
    const GameStateContext& gameState = _contexts.gameState();
    // Execute uses the controlled entity without a null check, so the filter has to demand one.
    return entity->hasInput() && _contexts.game().isControlledByPlayer() && gameState.isRoundStarted() &&
           !gameState.isPause();
}

void SetPlayerAngleSystem::Execute(std::vector<InputEntity*>& entities) {
    // The heading comes from the context, not from the collected entities, so one pass writes one
    // angle.
    const float heading = _contexts.input().input().Value;
    _contexts.game().controlledByPlayerEntity()->ReplaceChangeAngle(heading);
}
