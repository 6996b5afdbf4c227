#pragma once

#include <string>

#include "model/config/IServiceConfig.hpp"

// The ad units of this platform's build in the service configuration.
struct MaxConfigExtension {
    static const std::string& BannerAdUnitId(const IServiceConfig& config) {
        return config.AndroidBannerAdUnitId();
    }
    static const std::string& InterstitialAdUnitId(const IServiceConfig& config) {
        return config.AndroidInterstitialAdUnitId();
    }
    static const std::string& RewardedAdUnitId(const IServiceConfig& config) {
        return config.AndroidRewardedAdUnitId();
    }
};
