/*
 * Runs when the lost flag is added and mirrors the handling of a win, but leaves stored progress
 * alone. Tracking happens at once; the vibration and the popup share one delayed call, so both are
 * dropped together if that call never fires.
 */
#include "gameplay/flow/LevelFailedSystem.hpp"

#include "gameplay/flow/LevelDelayedCall.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/tracking/TrackingService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

LevelFailedSystem::LevelFailedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::LevelFailed(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void LevelFailedSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    if (game.isLevelComplete()) {
        return;
    }
    // Without a current level the failure is tracked as level 0.
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    TrackingService::Instance->TrackLevelFail(level);
    Contexts& contexts = _contexts;
    LevelDelayedCall::Schedule(
        game, contexts.config().view().FailAnimationDuration(),
        [&contexts]() {
            contexts.app().CreateEntity()->AddTapticImpactFeedback(ImpactFeedback::Medium);
            ViewGameContextExtension::CreateGamePopup(contexts.game(), PopupName, true);
        },
        _lifetime.Token());
}
