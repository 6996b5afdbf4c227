/*
 * Declares a tracker that implements the ITracker interface but acts on few of its calls.
 * Overrides with an empty body drop their event; the others reach the SDK through the private
 * helpers Token and TrackAd.
 */
#pragma once

#include <string>

#include "services/tracking/ITracker.hpp"

namespace engine {
class Logger;
}  // namespace engine
class IServiceConfig;

// Sends level completions and ad impressions and clicks to the install-attribution SDK, each an event
// made from the service configuration's event token.
class AdjustTracker : public ITracker {
public:
    // Without a configuration the events carry empty tokens.
    explicit AdjustTracker(const IServiceConfig* config);

    // An empty body means the call is accepted and ignored, so whoever calls through ITracker
    // needs no special case for this tracker.
    void TrackCompleteAllLevels(int level) override {}
    void TrackLevelComplete(int level) override;
    void TrackLevelFail(int level) override {}
    void TrackRetry(int level) override {}
    void TrackSkipLevel(int level) override {}
    void TrackHintLevel(int level) override {}
    void TrackTutorialComplete(int level) override {}
    void TrackInterstitials10() override {}
    void TrackInterstitial25() override {}
    void TrackInterstitials100() override {}
    void TrackInterstitialShow(const std::string& trigger, int total) override;
    void TrackInterstitialClick(const std::string& trigger) override;
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override {}
    // Showing a rewarded video sends nothing; TrackRewardedVideoComplete sends the watched event
    // instead, so an abandoned video is not counted.
    void TrackRewardedVideoShow(const std::string& trigger) override {}
    void TrackRewardedVideoComplete(const std::string& trigger) override;
    void TrackRewardedVideoClick(const std::string& trigger) override;
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override {}
    void TrackRate() override {}
    void TrackSessionStart() override {}
    void TrackSessionEnd(int duration) override {}
    void TrackBundleMismatch() override {}
    void SetGdprConsent(bool consent) override;
    void TrackXpromo(const XpromoEntry& entry) override {}

private:
    void TrackAd(const std::string& token, const char* adType, const std::string& trigger);
    // Returns the token the given getter reads, or an empty string when _config is null.
    const std::string& Token(const std::string& (IServiceConfig::*field)() const) const;

    engine::Logger& _logger;
    // Not owned and may be null. It is read again for each token, so it must outlive the tracker.
    const IServiceConfig* _config;
};
