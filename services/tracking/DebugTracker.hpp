/*
 * Declares a tracker that overrides the analytics calls to log them and adds no fields of its own.
 * What it writes depends only on the arguments of the current call.
 */
#pragma once

#include "services/tracking/Tracker.hpp"

// Writes one debug line per analytics call, so a run's analytics can be read in the log.
class DebugTracker : public Tracker {
public:
    DebugTracker();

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
    // Both arguments reach the log, unlike those of the click and failure overrides below.
    void TrackInterstitialShow(const std::string& trigger, int total) override;
    void TrackInterstitialClick(const std::string& trigger) override;
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRewardedVideoShow(const std::string& trigger) override;
    void TrackRewardedVideoComplete(const std::string& trigger) override;
    void TrackRewardedVideoClick(const std::string& trigger) override;
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRate() override;
    void TrackSessionStart() override;
    void TrackSessionEnd(int duration) override;
    void TrackBundleMismatch() override;
    // Logs the choice without storing it, so later calls are still written after consent is
    // refused.
    void SetGdprConsent(bool consent) override;
    void TrackXpromo(const XpromoEntry& entry) override;
};
