/*
 * Defines the calls that TrackingService fans out to its trackers. An implementation turns a call
 * into its own SDK's events, or leaves the body empty where it has nothing to send. Consent
 * arrives through the same interface, and what it holds back is up to the implementation.
 */
#pragma once

#include <string>

struct XpromoEntry;

// One analytics destination. Levels are zero-based indices, a trigger is the ad placement, an error
// code the SDK's code as decimal text, a duration whole seconds.
class ITracker {
public:
    // TrackingService owns its trackers through pointers to this base, so destroying them needs a
    // virtual destructor.
    virtual ~ITracker() = default;

    virtual void TrackCompleteAllLevels(int level) = 0;
    virtual void TrackLevelComplete(int level) = 0;
    virtual void TrackLevelFail(int level) = 0;
    virtual void TrackRetry(int level) = 0;
    virtual void TrackSkipLevel(int level) = 0;
    virtual void TrackHintLevel(int level) = 0;
    virtual void TrackTutorialComplete(int level) = 0;
    virtual void TrackInterstitials10() = 0;
    virtual void TrackInterstitial25() = 0;
    virtual void TrackInterstitials100() = 0;
    // The total already includes this interstitial: the tenth one arrives with 10, after the
    // separate milestone call.
    virtual void TrackInterstitialShow(const std::string& trigger, int total) = 0;
    virtual void TrackInterstitialClick(const std::string& trigger) = 0;
    virtual void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) = 0;
    virtual void TrackRewardedVideoShow(const std::string& trigger) = 0;
    virtual void TrackRewardedVideoComplete(const std::string& trigger) = 0;
    virtual void TrackRewardedVideoClick(const std::string& trigger) = 0;
    virtual void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) = 0;
    virtual void TrackRate() = 0;
    virtual void TrackSessionStart() = 0;
    virtual void TrackSessionEnd(int duration) = 0;
    virtual void TrackBundleMismatch() = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    virtual void TrackXpromo(const XpromoEntry& entry) = 0;
};
