/*
 * Loads the game configuration from JSON and can later replace five of its values with remote
 * ones. The two paths treat bad input differently: Load stops at the first bad field and hands out
 * no object, while ActivateFetched logs a warning and keeps what it has. The remote text comes
 * from a source function that must be set beforehand, and it passes through JsonPathParser before
 * the Apply helpers write the fields.
 */
#include "shell/config/ScriptableGameConfig.hpp"

#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "shell/json/ConfigJson.hpp"
#include "shell/json/JsonPathParser.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("ScriptableGameConfig");
}

void FailUnlessPositive(const ConfigJson& json, std::string_view field, float value) {
    // Negated so that NaN fails too: NaN > 0 is false, whereas a test for value <= 0 would let it
    // through.
    if (!(value > 0.0f)) {
        json.Fail(field, "must be greater than 0");
    }
}

// A missing key and an explicit null differ: null clears a value the file had set, a missing key
// keeps it. The key is looked up as one literal member name, so the dot in "Game.ABTest" does not
// descend into a nested object.
void ApplyNullableString(const nlohmann::json& remote, const std::string& key,
                         std::optional<std::string>& field) {
    auto it = remote.find(key);
    if (it == remote.end()) {
        Log().Warn("Remote config has no \"" + key + "\"; keeping the current value");
    } else if (it->is_null()) {
        field.reset();
    } else if (it->is_string()) {
        field = it->get<std::string>();
    } else {
        Log().Warn("Remote config \"" + key + "\" is neither a string nor null; keeping the current value");
    }
}

// The unsigned case is tested first because a number above the int64 range would turn negative
// when read as signed and could then pass the lower branch. 2147483647 is taken, while 2147483648
// and -2147483649 are refused.
void ApplyInt(const nlohmann::json& remote, const std::string& key, int& field) {
    auto it = remote.find(key);
    if (it == remote.end()) {
        Log().Warn("Remote config has no \"" + key + "\"; keeping the current value");
        return;
    }
    // JSON integers only: 30.5 or "30" would be a guess, and a value beyond 32 bits would wrap.
    const bool fits =
        it->is_number_unsigned()
            ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : it->is_number_integer() && it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  it->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Log().Warn("Remote config \"" + key + "\" is not a 32-bit integer; keeping the current value");
        return;
    }
    // Reading through int64 loses nothing for either sign, since the check above has bounded the
    // value to the int range.
    field = static_cast<int>(it->get<std::int64_t>());
}

}  // namespace

std::unique_ptr<ScriptableGameConfig> ScriptableGameConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    auto config = std::make_unique<ScriptableGameConfig>();
    ScriptableGameConfig& c = *config;

    // The mask's bits as one signed 32-bit number (layer 31 is the sign bit).
    c._currencyCollectionMask = engine::LayerMask(json.Int("CurrencyCollectionMask"));
    c._currencyFromRewarded = json.NonNegativeInt("CurrencyFromRewarded");
    c._currencyFromLevelCompleteMin = json.NonNegativeInt("CurrencyFromLevelCompleteMin");
    // A plain Int is enough: the comparison with the minimum, itself not negative, also rejects a
    // negative maximum. With a minimum of 5, a maximum of 4 fails and 5 passes as a one-value
    // range.
    c._currencyFromLevelCompleteMax = json.Int("CurrencyFromLevelCompleteMax");
    // The payout is drawn from min to max inclusive, an empty range has nothing to draw.
    if (c._currencyFromLevelCompleteMax < c._currencyFromLevelCompleteMin) {
        json.Fail("CurrencyFromLevelCompleteMax", "must not be less than CurrencyFromLevelCompleteMin");
    }
    c._speed = json.Float("Speed");
    FailUnlessPositive(json, "Speed", c._speed);
    // The level names become asset names of level files, hence AssetNames.
    c._levels = json.AssetNames("Levels");
    if (c._levels.empty()) {
        json.Fail("Levels", "must name at least one level");
    }
    c._bonusLevels = json.AssetNames("BonusLevels");
    c._bonusLevelInterval = json.Int("BonusLevelInterval");
    c._bonusLevelCoinDistance = json.Float("BonusLevelCoinDistance");
    // Coins are laid out one spacing apart along every track; 0 would never end.
    FailUnlessPositive(json, "BonusLevelCoinDistance", c._bonusLevelCoinDistance);
    c._swipeThreshold = json.Float("SwipeThreshold");
    FailUnlessPositive(json, "SwipeThreshold", c._swipeThreshold);
    c._swipeResetThreshold = json.Float("SwipeResetThreshold");
    c._ratePopupLevelStart = json.Int("RatePopupLevelStart");
    c._ratePopupLevelInterval = json.Int("RatePopupLevelInterval");
    // The rate prompt rule takes the level number modulo the interval.
    if (c._ratePopupLevelInterval < 1) {
        json.Fail("RatePopupLevelInterval", "must be at least 1");
    }
    c._adReward = json.NonNegativeInt("AdReward");
    c._baseThemeCost = json.NonNegativeInt("BaseThemeCost");
    c._themeCostIncrease = json.NonNegativeInt("ThemeCostIncrease");
    c._minLevelForSkip = json.Int("MinLevelForSkip");
    c._maxTutorialLevel = json.Int("MaxTutorialLevel");
    c._aBTest = json.NullableString("ABTest");
    c._aBGroup = json.NullableString("ABGroup");
    c._firstAdFreeSeconds = json.Int("FirstAdFreeSeconds");
    c._adFreeSeconds = json.Int("AdFreeSeconds");
    c._adFreeSkips = json.Int("AdFreeSkips");
    // Only stored here. ActivateFetched does not test it, so the flag alone does not keep remote
    // values out.
    c._useRemoteConfig = json.Bool("UseRemoteConfig");
    c._referenceResolution = json.Vec2("ReferenceResolution");
    // Canvas scaling divides by it.
    if (!(c._referenceResolution.x > 0.0f && c._referenceResolution.y > 0.0f)) {
        json.Fail("ReferenceResolution", "must have a positive width and height");
    }
    return config;
}

ScriptableGameConfig::RemoteConfigSourceFunction ScriptableGameConfig::TextResourceSource(
    std::filesystem::path file) {
    // The function owns its path, so it can outlive the caller's argument. It opens the file anew
    // on each call and therefore picks up changes made in between.
    return [file = std::move(file)]() -> std::string {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log().Warn("Could not read the text resource " + file.filename().string());
            return {};
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

ScriptableGameConfig::RemoteConfigSourceFunction ScriptableGameConfig::RemoteConfigServiceSource() {
    // Current() is looked up when the source is called, not when it is made, so the SDKs have to
    // be in place only by the time ActivateFetched runs.
    return [] { return engine::AnalyticsSdks::Current().remoteConfig().GetValue("config"); };
}

void ScriptableGameConfig::ActivateFetched() {
    // Tested up front for a clear message: calling an empty std::function throws, and the handler
    // below would report that as a failed read.
    if (!_remoteConfigSource) {
        Log().Warn("No remote config source; keeping the current values");
        return;
    }
    std::string text;
    // The source can be any function the caller supplies. What it throws as a std::exception ends
    // as a warning; other types still propagate.
    try {
        text = _remoteConfigSource();
    } catch (const std::exception& e) {
        Log().Warn(std::string("Could not read the remote config: ") + e.what() +
                   "; keeping the current values");
        return;
    }
    JsonPathParser::Result parsed = JsonPathParser::Parse(text);
    // Tested before the general check so that the warning can name the key. Without a path it
    // falls through to that check.
    if (parsed.numberOutOfRange && !parsed.path.empty()) {
        Log().Warn("Remote config \"" + parsed.path +
                   "\" holds a number out of range; keeping the current values");
        return;
    }
    if (!parsed.ok) {
        Log().Warn("Remote config is not valid JSON; keeping the current values");
        return;
    }
    // Refers into parsed, which must stay alive until the last Apply call.
    const nlohmann::json& remote = parsed.value;
    // On a non-object, find returns end(), so an array would otherwise give five missing-key
    // warnings and hide the real cause.
    if (!remote.is_object()) {
        Log().Warn("Remote config is not a JSON object; keeping the current values");
        return;
    }
    ApplyNullableString(remote, "Game.ABTest", _aBTest);
    ApplyNullableString(remote, "Game.ABGroup", _aBGroup);
    ApplyInt(remote, "Game.FirstAdFreeSeconds", _firstAdFreeSeconds);
    ApplyInt(remote, "Game.AdFreeSeconds", _adFreeSeconds);
    ApplyInt(remote, "Game.AdFreeSkips", _adFreeSkips);
}
