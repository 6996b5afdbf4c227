/*
 * Turns each progress question into one integer or boolean in the current preference store, under
 * a fixed key or a prefix followed by the level number. The store is fetched anew on every call,
 * so values are never cached here. Only the hint lookup also consults the game configuration,
 * which can answer before the store is read.
 */
#include "services/userdata/SavegameService.hpp"

#include "engine/log/Logger.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "services/userdata/PreferenceValues.hpp"

namespace {
engine::IPreferenceStore& Store() {
    return engine::Preferences::Current();
}
}  // namespace

int SavegameService::HighestLevel() {
    return Store().GetInt(PreferenceKeys::HighestLevel, 0);
}

void SavegameService::HighestLevel(int level) {
    Store().SetInt(PreferenceKeys::HighestLevel, level);
}

bool SavegameService::TutorialComplete() {
    return PreferenceValues::ReadBool(Store(), PreferenceKeys::TutorialComplete,
                                      BoolReadRule::TrueWhenNotZero, false);
}

void SavegameService::TutorialComplete(bool value) {
    PreferenceValues::WriteBool(Store(), PreferenceKeys::TutorialComplete, value);
}

bool SavegameService::HasHint(int level) {
    return HasHint(Contexts::sharedInstance().config(), level);
}

// The limit is exclusive: with a MaxTutorialLevel of 3, levels 0 to 2 return true without a store
// read, while level 3 depends on its key. SetHint(1, false) therefore doesn't take the hint from
// level 1.
bool SavegameService::HasHint(ConfigContext& config, int level) {
    if (config.hasGameConfig()) {
        if (level < config.game().MaxTutorialLevel()) {
            return true;
        }
    } else {
        // Without a configuration no level counts as a tutorial level; only stored hints hold.
        engine::Logger::Get("SavegameService")
            .Warn("HasHint - no game configuration, tutorial hints are not free");
    }
    return PreferenceValues::ReadBool(Store(), HintKey(level), BoolReadRule::TrueOnlyWhenOne, false);
}

void SavegameService::SetHint(int level, bool isActive) {
    PreferenceValues::WriteBool(Store(), HintKey(level), isActive);
}

bool SavegameService::IsMoneyClaimedForLevel(int level) {
    return PreferenceValues::ReadBool(Store(), MoneyClaimedKey(level), BoolReadRule::TrueWhenNotZero, false);
}

// Writes the same 1 each time, so repeating the call changes nothing.
void SavegameService::SetMoneyClaimedForLevel(int level) {
    Store().SetInt(MoneyClaimedKey(level), 1);
}

// Changing the prefix or the number format would orphan the hints players have already stored.
std::string SavegameService::HintKey(int level) {
    return std::string(PreferenceKeys::LevelHintPrefix) + std::to_string(level);
}

std::string SavegameService::MoneyClaimedKey(int level) {
    return std::string(PreferenceKeys::MoneyClaimedLevelPrefix) + std::to_string(level);
}
