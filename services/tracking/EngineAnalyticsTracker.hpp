#pragma once

#include <string>

#include "engine/sdk/SdkValue.hpp"
#include "services/tracking/Tracker.hpp"

// Sends ad shows and failures, rating, sessions, bundle mismatches and cross-promotion openings to the
// engine's analytics service as custom events; consent switches the service's collection.
class EngineAnalyticsTracker : public Tracker {
public:
    EngineAnalyticsTracker();

    void TrackInterstitialShow(const std::string& trigger, int total) override;
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRewardedVideoShow(const std::string& trigger) override;
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
    void TrackRate() override;
    void TrackSessionStart() override;
    void TrackSessionEnd(int duration) override;
    void TrackBundleMismatch() override;
    void SetGdprConsent(bool consent) override;
    void TrackXpromo(const XpromoEntry& entry) override;
};
