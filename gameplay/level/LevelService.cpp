#include "gameplay/level/LevelService.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/SavegameService.hpp"
#include "shell/config/IGameConfig.hpp"

int LevelService::LevelCount() {
    ConfigContext& config = Contexts::sharedInstance().config();
    if (!config.hasGameConfig() || config.gameConfig().value == nullptr) {
        return 0;
    }
    return static_cast<int>(config.game().Levels().size());
}

int LevelService::CompletedLevels() {
    const int highest = SavegameService::HighestLevel();
    const int count = LevelCount();
    if (highest != 0 && (highest < 0 || highest >= count)) {
        engine::Logger::Get("LevelService")
            .Warn("Stored highest level " + std::to_string(highest) + " is outside the " +
                  std::to_string(count) + " levels; reading it as 0");
        return 0;
    }
    return highest;
}

int LevelService::CurrentLevel() {
    GameContext& game = Contexts::sharedInstance().game();
    return game.hasCurrentLevel() ? game.currentLevel().Value : 0;
}
