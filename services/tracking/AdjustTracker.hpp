#pragma once

#include <string>

#include "services/tracking/Tracker.hpp"

class IServiceConfig;

// Sends level completions and ad impressions and clicks to the install-attribution SDK, each an event
// made from the service configuration's event token.
class AdjustTracker : public Tracker {
public:
    // Without a configuration the events carry empty tokens.
    explicit AdjustTracker(const IServiceConfig* config);

    void TrackLevelComplete(int level) override;
    void TrackInterstitialShow(const std::string& trigger, int total) override;
    void TrackInterstitialClick(const std::string& trigger) override;
    void TrackRewardedVideoComplete(const std::string& trigger) override;
    void TrackRewardedVideoClick(const std::string& trigger) override;
    void SetGdprConsent(bool consent) override;

private:
    void TrackAd(const std::string& token, const char* adType, const std::string& trigger);
    // Returns the token the given getter reads, or an empty string when _config is null.
    const std::string& Token(const std::string& (IServiceConfig::*field)() const) const;

    // Not owned and may be null. It is read again for each token, so it must outlive the tracker.
    const IServiceConfig* _config;
};
