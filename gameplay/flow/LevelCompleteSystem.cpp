/*
 * Runs when the win flag is added: progress is saved and the completion tracked at once, while the
 * popup waits in a delayed call. The level index, held against the count from LevelProgress,
 * decides which popup is scheduled and whether finishing all levels is tracked too.
 */
#include "gameplay/flow/LevelCompleteSystem.hpp"

#include "gameplay/flow/LevelDelayedCall.hpp"
#include "gameplay/flow/LevelProgress.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/tracking/TrackingService.hpp"
#include "services/userdata/SavegameService.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

LevelCompleteSystem::LevelCompleteSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector(GameMatcher::LevelComplete(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void LevelCompleteSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    if (game.isLevelFailed()) {
        return;
    }
    const int level = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    const int levelCount = LevelProgress::LevelCount(_contexts.config());
    // Progress only moves forward, except for the wrap. With 10 levels, winning level 3 with 3
    // stored saves 4, and replaying level 2 with 5 stored saves nothing. Winning level 9 gives 10,
    // which beats any valid stored index, so 0 is saved.
    if (level + 1 > LevelProgress::StoredHighestLevel(levelCount)) {
        // After the last level play starts over at the first.
        SavegameService::HighestLevel(level + 1 < levelCount ? level + 1 : 0);
    }
    TrackingService::Instance->TrackLevelComplete(level);

    Contexts& contexts = _contexts;
    const float delay = contexts.config().view().WinAnimationDuration();
    if (level >= levelCount - 1) {
        TrackingService::Instance->TrackAllLevelsCompleted(level);
        LevelDelayedCall::Schedule(
            game, delay,
            [&contexts]() {
                contexts.app().CreateEntity()->AddTapticNotificationFeedback(NotificationFeedback::Success);
                ViewGameContextExtension::CreateGamePopup(contexts.game(), LastLevelPopupName, true);
            },
            _lifetime.Token());
        return;
    }
    LevelDelayedCall::Schedule(
        game, delay,
        [&contexts]() { ViewGameContextExtension::CreateGamePopup(contexts.game(), PopupName, true); },
        _lifetime.Token());
}
