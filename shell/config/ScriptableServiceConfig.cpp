/*
 * Loads the service configuration from JSON. Load copies tokens and ids as they are, turns two
 * text fields into enum values through the name tables, and builds one XpromoEntry per object in
 * the list. A failure on the way drops the partly filled object, so a caller receives a complete
 * one or none.
 */
#include "shell/config/ScriptableServiceConfig.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "shell/json/ConfigJson.hpp"

namespace {

// Pairs the names used in the file with the enum values. The count is part of the type: a new pair
// needs a larger count to compile, and a count above the number of pairs would leave
// value-initialized ones at the end.
constexpr std::array<std::pair<std::string_view, AdjustLogLevel>, 7> kLogLevels{{
    {"Verbose", AdjustLogLevel::Verbose},
    {"Debug", AdjustLogLevel::Debug},
    {"Info", AdjustLogLevel::Info},
    {"Warn", AdjustLogLevel::Warn},
    {"Error", AdjustLogLevel::Error},
    {"Assert", AdjustLogLevel::Assert},
    {"Suppress", AdjustLogLevel::Suppress},
}};

constexpr std::array<std::pair<std::string_view, BannerPosition>, 2> kBannerPositions{{
    {"Top", BannerPosition::Top},
    {"Bottom", BannerPosition::Bottom},
}};

// Takes the ConfigJson of one list element, not of the whole file, so the field names are looked
// up inside that element.
XpromoEntry Entry(const ConfigJson& json) {
    XpromoEntry entry;
    entry.Name = json.String("Name");
    entry.AppStoreAppId = json.String("AppStoreAppId");
    entry.GooglePlayAppId = json.String("GooglePlayAppId");
    // Empty until the clip of the promoted game is shipped.
    entry.VideoClip = json.AssetName("VideoClip", /*allowEmpty=*/true);
    return entry;
}

}  // namespace

std::unique_ptr<ScriptableServiceConfig> ScriptableServiceConfig::Load(const std::filesystem::path& file) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    auto config = std::make_unique<ScriptableServiceConfig>();
    ScriptableServiceConfig& c = *config;

    c._adjustAppToken = json.String("AdjustAppToken");
    // Read as 64-bit to match the fields; a number such as 3000000000 would not fit in an int.
    c._adjustSecretId = json.Int64("AdjustSecretId");
    c._adjustSecretInfo1 = json.Int64("AdjustSecretInfo1");
    c._adjustSecretInfo2 = json.Int64("AdjustSecretInfo2");
    c._adjustSecretInfo3 = json.Int64("AdjustSecretInfo3");
    c._adjustSecretInfo4 = json.Int64("AdjustSecretInfo4");
    // The leading :: is needed because inside this class the plain name finds the getter
    // AdjustLogLevel, not the enum.
    c._adjustLogLevel = json.Enum<::AdjustLogLevel>("AdjustLogLevel", kLogLevels);
    c._adjustAdClicked = json.String("AdjustAdClicked");
    c._adjustAdWatched = json.String("AdjustAdWatched");
    c._adjustLevelComplete = json.String("AdjustLevelComplete");
    c._adjustLevelUp = json.String("AdjustLevelUp");
    c._iosAppId = json.String("IosAppId");
    c._maxSdkKey = json.String("MaxSdkKey");
    c._bannerPosition = json.Enum<::BannerPosition>("BannerPosition", kBannerPositions);
    c._androidBannerAdUnitId = json.String("AndroidBannerAdUnitId");
    c._androidInterstitialAdUnitId = json.String("AndroidInterstitialAdUnitId");
    c._androidRewardedAdUnitId = json.String("AndroidRewardedAdUnitId");
    c._iosBannerAdUnitId = json.String("IosBannerAdUnitId");
    c._iosInterstitialAdUnitId = json.String("IosInterstitialAdUnitId");
    c._iosRewardedAdUnitId = json.String("IosRewardedAdUnitId");
    for (const ConfigJson& entry : json.Objects("XpromoEntries")) {
        c._xpromoEntries.push_back(Entry(entry));
    }
    // The cross-promotion card cycles through the entries and has nothing to show without one.
    if (c._xpromoEntries.empty()) {
        json.Fail("XpromoEntries", "must list at least one game");
    }
    return config;
}
