/*
 * Answers questions about levels from the shared contexts and keeps no state of its own, with 0 as
 * the answer while the configuration or the current level is missing.
 */
#include "gameplay/level/LevelService.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "gameplay/flow/LevelProgress.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/SavegameService.hpp"

int LevelService::LevelCount() {
    ConfigContext& config = Contexts::sharedInstance().config();
    if (!config.hasGameConfig() || config.gameConfig().value == nullptr) {
        return 0;
    }
    return static_cast<int>(config.game().Levels().size());
}

int LevelService::CompletedLevels() {
    // The count is passed along as the limit for the stored value.
    return LevelProgress::StoredHighestLevel(LevelCount());
}

int LevelService::CurrentLevel() {
    GameContext& game = Contexts::sharedInstance().game();
    return game.hasCurrentLevel() ? game.currentLevel().Value : 0;
}
