/*
 * Serves configuration values straight from public fields, so a test can assign a field and the
 * code under test reads it through the IServiceConfig interface. Nothing is checked or converted
 * on the way. The string and list getters return references to the fields, so the object must
 * outlive its readers, and a later assignment shows through a reference already held. The numbers
 * and the two enum values are returned as copies.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/config/IServiceConfig.hpp"

// A service configuration for tests: every value a public field, empty or zero unless a test sets it.
class FakeServiceConfig : public IServiceConfig {
public:
    std::string adjustAppToken;
    std::int64_t adjustSecretId = 0;
    // The getters count from 1 and this array from 0: AdjustSecretInfo1 reads element 0 and
    // AdjustSecretInfo4 reads element 3.
    std::int64_t adjustSecretInfo[4] = {0, 0, 0, 0};
    ::AdjustLogLevel adjustLogLevel = ::AdjustLogLevel::Info;
    std::string adjustAdClicked;
    std::string adjustAdWatched;
    std::string adjustLevelComplete;
    std::string adjustLevelUp;
    std::string iosAppId;
    std::string maxSdkKey;
    ::BannerPosition bannerPosition = ::BannerPosition::Bottom;
    // Android comes first, then iOS, each in the order banner, interstitial, rewarded. The
    // position is the only link to a getter: adUnitIds[4], for example, is what
    // IosInterstitialAdUnitId returns. A test that fills the array must keep this order.
    std::string adUnitIds[6];
    std::vector<XpromoEntry> xpromoEntries;

    const std::string& AdjustAppToken() const override { return adjustAppToken; }
    std::int64_t AdjustSecretId() const override { return adjustSecretId; }
    std::int64_t AdjustSecretInfo1() const override { return adjustSecretInfo[0]; }
    std::int64_t AdjustSecretInfo2() const override { return adjustSecretInfo[1]; }
    std::int64_t AdjustSecretInfo3() const override { return adjustSecretInfo[2]; }
    std::int64_t AdjustSecretInfo4() const override { return adjustSecretInfo[3]; }
    ::AdjustLogLevel AdjustLogLevel() const override { return adjustLogLevel; }
    const std::string& AdjustAdClicked() const override { return adjustAdClicked; }
    const std::string& AdjustAdWatched() const override { return adjustAdWatched; }
    const std::string& AdjustLevelComplete() const override { return adjustLevelComplete; }
    const std::string& AdjustLevelUp() const override { return adjustLevelUp; }
    const std::string& IosAppId() const override { return iosAppId; }
    const std::string& MaxSdkKey() const override { return maxSdkKey; }
    ::BannerPosition BannerPosition() const override { return bannerPosition; }
    const std::string& AndroidBannerAdUnitId() const override { return adUnitIds[0]; }
    const std::string& AndroidInterstitialAdUnitId() const override { return adUnitIds[1]; }
    const std::string& AndroidRewardedAdUnitId() const override { return adUnitIds[2]; }
    const std::string& IosBannerAdUnitId() const override { return adUnitIds[3]; }
    const std::string& IosInterstitialAdUnitId() const override { return adUnitIds[4]; }
    const std::string& IosRewardedAdUnitId() const override { return adUnitIds[5]; }
    const std::vector<XpromoEntry>& XpromoEntries() const override { return xpromoEntries; }
};
