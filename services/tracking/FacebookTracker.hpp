#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkValue.hpp"
#include "services/tracking/Tracker.hpp"

// Sends the game's events to the social-network app-events SDK, only with consent. Consent starts
// false, so everything before the first SetGdprConsent is dropped; an event that arrives before the SDK
// is initialized asks for the initialization and is sent when it completes.
class FacebookTracker : public Tracker {
public:
    FacebookTracker();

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
    // The one gate of every event; an empty action only starts the SDK.
    void Track(std::function<void()> action);
    // Parameters are made at the call, so an event held back by initialization keeps the theme of
    // the moment it was tracked.
    void Event(const std::string& name, std::optional<float> valueToSum = std::nullopt,
               engine::SdkParameters parameters = {});
    void LevelEvent(const char* name, int level);

    bool _consent = false;
};
