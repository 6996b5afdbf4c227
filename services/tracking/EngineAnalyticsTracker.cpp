/*
 * Maps tracking calls to named custom events, which all leave through Send. Shows carry the
 * current theme, failures the error code, and the remaining events a single value or none. Consent
 * is not tested per event but passed on to the SDK's own switches.
 */
#include "services/tracking/EngineAnalyticsTracker.hpp"

#include <cstdint>

#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/config/XpromoEntry.hpp"
#include "services/tracking/CurrentThemeId.hpp"

namespace {

// Looks the SDK up on each call instead of keeping a reference. Events without parameters use the
// empty default.
void Send(const char* name, const engine::SdkParameters& data = {}) {
    engine::AnalyticsSdks::Current().engineAnalytics().CustomEvent(name, data);
}

}  // namespace

EngineAnalyticsTracker::EngineAnalyticsTracker() : Tracker("EngineAnalyticsTracker") {}

void EngineAnalyticsTracker::TrackInterstitialShow(const std::string& trigger, int total) {
    // The theme is read now, at the moment of the show; the trigger and total are not sent.
    Send("interstitial_show", {{"theme", CurrentThemeId()}});
}

void EngineAnalyticsTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    Send("interstitial_fail", {{"error", errorCode}});
}

void EngineAnalyticsTracker::TrackRewardedVideoShow(const std::string& trigger) {
    Send("rewarded_video_show", {{"theme", CurrentThemeId()}});
}

void EngineAnalyticsTracker::TrackRewardedVideoFail(const std::string& trigger,
                                                    const std::string& errorCode) {
    Send("rewarded_video_fail", {{"error", errorCode}});
}

void EngineAnalyticsTracker::TrackRate() {
    Send("rate");
}

void EngineAnalyticsTracker::TrackSessionStart() {
    Send("session_start");
}

void EngineAnalyticsTracker::TrackSessionEnd(int duration) {
    // The duration goes out as a 64-bit integer, not as text.
    Send("session_end", {{"duration", static_cast<std::int64_t>(duration)}});
}

void EngineAnalyticsTracker::TrackBundleMismatch() {
    Send("bundle_mismatch");
}

void EngineAnalyticsTracker::SetGdprConsent(bool consent) {
    LogConsent(consent);
    engine::EngineAnalyticsSdk& sdk = engine::AnalyticsSdks::Current().engineAnalytics();
    sdk.SetEnabled(consent);
    sdk.SetDeviceStatsEnabled(consent);
    // This switch has the opposite sense: refusing consent turns limiting on while the other three
    // go off.
    sdk.SetLimitUserTracking(!consent);
    sdk.SetPerformanceReportingEnabled(consent);
}

void EngineAnalyticsTracker::TrackXpromo(const XpromoEntry& entry) {
    Send("xpromo", {{"xpromo", entry.Name}});
}
