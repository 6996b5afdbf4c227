/*
 * Turns a finished video into a hint request, a new game entity flagged for activation, and blocks
 * the button between the events that report a hint shown and removed.
 */
#include "screens/hud/HintView.hpp"

#include "model/contexts/Contexts.hpp"
#include "services/tracking/TrackingService.hpp"

void HintView::Setup(Contexts& contexts) {
    RewardedBottomUiButton::Setup(contexts);
    // The base Setup must come first, since it creates the listener entity used here.
    _gameListener->AddAnyShowHintListener(this);
    _gameListener->AddAnyShowHintRemovedListener(this);
}

void HintView::OnRewarded(Contexts& contexts) {
    GameContext& game = contexts.game();
    game.CreateEntity()->isActivateHint(true);
    TrackingService::Instance->TrackHintLevel(game.hasCurrentLevel() ? game.currentLevel().Value : 0);
}

void HintView::OnAnyShowHint(GameEntity*) {
    SetEnabled(false);
}

void HintView::OnAnyShowHintRemoved(GameEntity*) {
    SetEnabled(true);
}
