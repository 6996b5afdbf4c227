#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/config/AdjustLogLevel.hpp"
#include "model/config/BannerPosition.hpp"
#include "model/config/XpromoEntry.hpp"

// Settings of the SDKs and ad units. The tokens, secrets, keys and ids are credentials: never log one.
class IServiceConfig {
public:
    virtual ~IServiceConfig() = default;

    virtual const std::string& AdjustAppToken() const = 0;
    // The attribution app secret: an id and four info numbers.
    virtual std::int64_t AdjustSecretId() const = 0;
    virtual std::int64_t AdjustSecretInfo1() const = 0;
    virtual std::int64_t AdjustSecretInfo2() const = 0;
    virtual std::int64_t AdjustSecretInfo3() const = 0;
    virtual std::int64_t AdjustSecretInfo4() const = 0;
    virtual ::AdjustLogLevel AdjustLogLevel() const = 0;
    // Attribution event tokens.
    virtual const std::string& AdjustAdClicked() const = 0;
    virtual const std::string& AdjustAdWatched() const = 0;
    virtual const std::string& AdjustLevelComplete() const = 0;
    virtual const std::string& AdjustLevelUp() const = 0;
    virtual const std::string& IosAppId() const = 0;
    // Key of the ad mediation service.
    virtual const std::string& MaxSdkKey() const = 0;
    virtual ::BannerPosition BannerPosition() const = 0;
    virtual const std::string& AndroidBannerAdUnitId() const = 0;
    virtual const std::string& AndroidInterstitialAdUnitId() const = 0;
    virtual const std::string& AndroidRewardedAdUnitId() const = 0;
    virtual const std::string& IosBannerAdUnitId() const = 0;
    virtual const std::string& IosInterstitialAdUnitId() const = 0;
    virtual const std::string& IosRewardedAdUnitId() const = 0;
    // The games the cross-promotion card shows.
    virtual const std::vector<XpromoEntry>& XpromoEntries() const = 0;
};
