/*
 * Declares a tracker that reports a chosen part of the analytics calls and ignores the rest
 * through empty overrides. It stores only a logger, so neither consent nor the theme is remembered
 * here; the theme is read when an event is made.
 */
#pragma once

#include <string>

#include "engine/sdk/SdkValue.hpp"
#include "services/tracking/ITracker.hpp"

namespace engine {
class Logger;
}  // namespace engine

// Sends ad shows and failures, rating, sessions, bundle mismatches and cross-promotion openings to the
// engine's analytics service as custom events; consent switches the service's collection.
class EngineAnalyticsTracker : public ITracker {
public:
    EngineAnalyticsTracker();

    // Level progress and the interstitial milestones below are deliberately no-ops for this
    // service: they must be overridden, but send nothing.
    void TrackCompleteAllLevels(int level) override{};
    void TrackLevelComplete(int level) override{};
    void TrackLevelFail(int level) override{};
    void TrackRetry(int level) override{};
    void TrackSkipLevel(int level) override{};
    void TrackHintLevel(int level) override{};
    void TrackTutorialComplete(int level) override{};
    void TrackInterstitials10() override{};
    void TrackInterstitial25() override{};
    void TrackInterstitials100() override{};
    void TrackInterstitialShow(const std::string& trigger, int total) override;
    // For interstitials, shows and failures are sent but clicks are not.
    void TrackInterstitialClick(const std::string& trigger) override{};
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRewardedVideoShow(const std::string& trigger) override;
    // Earned rewards and clicks on rewarded videos are ignored too; only the show and the failure
    // are sent.
    void TrackRewardedVideoComplete(const std::string& trigger) override {}
    void TrackRewardedVideoClick(const std::string& trigger) override{};
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRate() override;
    void TrackSessionStart() override;
    void TrackSessionEnd(int duration) override;
    void TrackBundleMismatch() override;
    void SetGdprConsent(bool consent) override;
    void TrackXpromo(const XpromoEntry& entry) override;

private:
    // Used only to note a change of consent; events are not logged.
    engine::Logger& _logger;
};
