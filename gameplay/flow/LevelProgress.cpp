/*
 * Supplies the level count and brings stored or requested indices into its range, so callers get
 * an index they can use or a clear sign that there is none.
 */
#include "gameplay/flow/LevelProgress.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/config/IGameConfig.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "services/userdata/SavegameService.hpp"
#include "services/userdata/StoredValueWarnings.hpp"

namespace {
engine::Logger& Log() {
    return engine::Logger::Get("LevelProgress");
}
}  // namespace

int LevelProgress::LevelCount(const ConfigContext& config) {
    if (!config.hasGameConfig()) {
        Log().Error("No game configuration; there are no levels to play");
        return 0;
    }
    return static_cast<int>(config.game().Levels().size());
}

// With 10 levels, 0 to 9 pass and 10 or -1 reads as 0. This method does not overwrite the stored
// value.
int LevelProgress::StoredHighestLevel(int levelCount) {
    const int stored = SavegameService::HighestLevel();
    if (stored >= 0 && stored < levelCount) {
        return stored;
    }
    const std::string text = std::to_string(stored);
    StoredValueWarnings::Warn(Log(), PreferenceKeys::HighestLevel, text,
                              "Stored HighestLevel " + text + " names none of the " +
                                  std::to_string(levelCount) + " levels; reading it as 0");
    return 0;
}

// Overshoot goes to the end of the range, not by remainder: with 10 levels, 12 gives 0 and -3
// gives 9.
int LevelProgress::WrapLevelIndex(int index, int levelCount) {
    if (levelCount <= 0) {
        return -1;
    }
    if (index >= levelCount) {
        return 0;
    }
    if (index < 0) {
        return levelCount - 1;
    }
    return index;
}
