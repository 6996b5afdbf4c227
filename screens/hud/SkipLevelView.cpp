#include "screens/hud/SkipLevelView.hpp"

#include "gameplay/flow/LevelProgress.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/TrackingService.hpp"

void SkipLevelView::OnRewarded(Contexts& contexts) {
    GameContext& game = contexts.game();
    const int current = game.hasCurrentLevel() ? game.currentLevel().Value : 0;
    // Past the last level the game starts over from the first, as after the last win.
    const int next = LevelProgress::WrapLevelIndex(current + 1, LevelProgress::LevelCount(contexts.config()));
    game.CreateEntity()->AddStartLevel(next);
    TrackingService::Instance->TrackSkipLevel(current);
}
