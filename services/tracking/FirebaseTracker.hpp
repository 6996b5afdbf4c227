#pragma once

#include <string>

#include "engine/sdk/SdkValue.hpp"
#include "services/tracking/Tracker.hpp"

// Sends the game's events to the app analytics SDK at once, whatever the consent; consent only switches
// its analytics and crash collection.
class FirebaseTracker : public Tracker {
public:
    FirebaseTracker();

    void TrackCompleteAllLevels(int level) override;
    void TrackLevelComplete(int level) override;
    void TrackLevelFail(int level) override;
    void TrackRetry(int level) override;
    void TrackSkipLevel(int level) override;
    void TrackHintLevel(int level) override;
    void TrackTutorialComplete(int level) override;
    void TrackInterstitials10() override;
    void TrackInterstitial25() override;
    void TrackInterstitials100() override;
    void TrackInterstitialShow(const std::string& trigger, int total) override;
    void TrackInterstitialClick(const std::string& trigger) override;
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRewardedVideoShow(const std::string& trigger) override;
    void TrackRewardedVideoClick(const std::string& trigger) override;
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRate() override;
    void TrackSessionStart() override;
    void TrackSessionEnd(int duration) override;
    void TrackBundleMismatch() override;
    void SetGdprConsent(bool consent) override;
    void TrackXpromo(const XpromoEntry& entry) override;

private:
    // The ad events' list: content, content type, currency "USD", value and, for shows, the theme.
    static engine::SdkParameters AdParameters(const std::string& trigger, const char* contentType,
                                              float value, bool withTheme);
};
