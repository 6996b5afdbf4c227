#pragma once

#include <string>

#include "services/tracking/ITracker.hpp"

namespace engine {
class Logger;
}  // namespace engine

// The base of the game's trackers. Every operation does nothing unless a tracker overrides it, so a
// tracker declares only the operations it turns into events; each has a logger named after it.
class Tracker : public ITracker {
public:
    void TrackCompleteAllLevels(int level) override {}
    void TrackLevelComplete(int level) override {}
    void TrackLevelFail(int level) override {}
    void TrackRetry(int level) override {}
    void TrackSkipLevel(int level) override {}
    void TrackHintLevel(int level) override {}
    void TrackTutorialComplete(int level) override {}
    void TrackInterstitials10() override {}
    void TrackInterstitial25() override {}
    void TrackInterstitials100() override {}
    void TrackInterstitialShow(const std::string& trigger, int total) override {}
    void TrackInterstitialClick(const std::string& trigger) override {}
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override {}
    void TrackRewardedVideoShow(const std::string& trigger) override {}
    void TrackRewardedVideoComplete(const std::string& trigger) override {}
    void TrackRewardedVideoClick(const std::string& trigger) override {}
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override {}
    void TrackRate() override {}
    void TrackSessionStart() override {}
    void TrackSessionEnd(int duration) override {}
    void TrackBundleMismatch() override {}
    void SetGdprConsent(bool consent) override {}
    void TrackXpromo(const XpromoEntry& entry) override {}

protected:
    // `name` is the tracker's class name.
    explicit Tracker(const char* name);
    // The info line of an SDK tracker handed its consent: the class name, " has consent: ", True or False.
    void LogConsent(bool consent) const;

    engine::Logger& _logger;
};
