/*
 * Holds the service settings in memory and serves them through IServiceConfig. Load fills the
 * fields and the class declares no setters, so the getters go on returning what was loaded. The
 * string getters and the cross-promotion list return references into this object, so whoever holds
 * the unique_ptr must keep it alive as long as such a reference is in use.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/config/AdjustLogLevel.hpp"
#include "model/config/BannerPosition.hpp"
#include "model/config/IServiceConfig.hpp"
#include "model/config/XpromoEntry.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The service configuration asset, read from its JSON file. Its values are credentials: neither the
// loader nor its errors ever show one.
class ScriptableServiceConfig final : public SearchableConfigAsset, public IServiceConfig {
public:
    // Throws ConfigError naming the file and the field when a field is missing or malformed.
    static std::unique_ptr<ScriptableServiceConfig> Load(const std::filesystem::path& file);

    const std::string& AdjustAppToken() const override { return _adjustAppToken; }
    // This id and the four info numbers come back at full 64-bit width; storing one in an int
    // would narrow it.
    std::int64_t AdjustSecretId() const override { return _adjustSecretId; }
    std::int64_t AdjustSecretInfo1() const override { return _adjustSecretInfo1; }
    std::int64_t AdjustSecretInfo2() const override { return _adjustSecretInfo2; }
    std::int64_t AdjustSecretInfo3() const override { return _adjustSecretInfo3; }
    std::int64_t AdjustSecretInfo4() const override { return _adjustSecretInfo4; }
    ::AdjustLogLevel AdjustLogLevel() const override { return _adjustLogLevel; }
    const std::string& AdjustAdClicked() const override { return _adjustAdClicked; }
    const std::string& AdjustAdWatched() const override { return _adjustAdWatched; }
    const std::string& AdjustLevelComplete() const override { return _adjustLevelComplete; }
    const std::string& AdjustLevelUp() const override { return _adjustLevelUp; }
    const std::string& IosAppId() const override { return _iosAppId; }
    const std::string& MaxSdkKey() const override { return _maxSdkKey; }
    ::BannerPosition BannerPosition() const override { return _bannerPosition; }
    // The Android and iOS ids are held side by side on every platform. This class does not choose
    // between them, so the reader has to pick the set that fits the device.
    const std::string& AndroidBannerAdUnitId() const override { return _androidBannerAdUnitId; }
    const std::string& AndroidInterstitialAdUnitId() const override { return _androidInterstitialAdUnitId; }
    const std::string& AndroidRewardedAdUnitId() const override { return _androidRewardedAdUnitId; }
    const std::string& IosBannerAdUnitId() const override { return _iosBannerAdUnitId; }
    const std::string& IosInterstitialAdUnitId() const override { return _iosInterstitialAdUnitId; }
    const std::string& IosRewardedAdUnitId() const override { return _iosRewardedAdUnitId; }
    // Holds at least one entry after Load, in file order, so an index taken modulo its size is
    // well defined.
    const std::vector<XpromoEntry>& XpromoEntries() const override { return _xpromoEntries; }

private:
    std::string _adjustAppToken;
    // The initializers give the numbers a defined value between construction and the assignments
    // in Load, which builds the object with its default constructor first.
    std::int64_t _adjustSecretId = 0;
    std::int64_t _adjustSecretInfo1 = 0;
    std::int64_t _adjustSecretInfo2 = 0;
    std::int64_t _adjustSecretInfo3 = 0;
    std::int64_t _adjustSecretInfo4 = 0;
    ::AdjustLogLevel _adjustLogLevel = ::AdjustLogLevel::Suppress;
    std::string _adjustAdClicked;
    std::string _adjustAdWatched;
    std::string _adjustLevelComplete;
    std::string _adjustLevelUp;
    std::string _iosAppId;
    std::string _maxSdkKey;
    ::BannerPosition _bannerPosition = ::BannerPosition::Bottom;
    std::string _androidBannerAdUnitId;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _iosBannerAdUnitId;
    std::string _iosInterstitialAdUnitId;
    std::string _iosRewardedAdUnitId;
    // Load appends here first and checks for an empty list afterwards; the entries are owned by
    // value.
    std::vector<XpromoEntry> _xpromoEntries;
};
