/*
 * Turns the tracker calls into LogEvent calls on the SDK object, which Analytics() looks up anew
 * for each use, so nothing is queued or kept between calls. Level operations go through
 * LevelEvent, which sends one integer. Ad shows and clicks build their list with AdParameters and
 * hand it to ViewItemAndEvent, while ad failures log a single event with the error code.
 */
#include "services/tracking/FirebaseTracker.hpp"

#include <cstdint>

#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/config/XpromoEntry.hpp"
#include "services/tracking/CurrentThemeId.hpp"

namespace {

using Sdk = engine::AppAnalyticsSdk;

Sdk& Analytics() {
    return engine::AnalyticsSdks::Current().appAnalytics();
}

// The level travels as a 64-bit integer under the key "level": TrackRetry(7) logs "retry_level"
// with level 7.
void LevelEvent(const char* name, int level) {
    Analytics().LogEvent(name, "level", static_cast<std::int64_t>(level));
}

// Logs the same list twice, first under the SDK's predefined view-item event and then under the
// game's own name, so one ad show or click produces two events.
void ViewItemAndEvent(const char* name, const engine::SdkParameters& parameters) {
    Analytics().LogEvent(Sdk::EventViewItem, parameters);
    Analytics().LogEvent(name, parameters);
}

}  // namespace

FirebaseTracker::FirebaseTracker() : Tracker("FirebaseTracker") {}

// Widening keeps the single-precision rounding: 0.01f arrives as about 0.00999999978, not as the
// double 0.01.
engine::SdkParameters FirebaseTracker::AdParameters(const std::string& trigger, const char* contentType,
                                                    float value, bool withTheme) {
    // The value is a single-precision constant, widened as the back end receives it.
    engine::SdkParameters parameters{{Sdk::ParameterContent, trigger},
                                     {Sdk::ParameterContentType, std::string(contentType)},
                                     {Sdk::ParameterCurrency, std::string("USD")},
                                     {Sdk::ParameterValue, static_cast<double>(value)}};
    // The theme is read at the moment of the call and goes last, so a show carries five entries
    // and a click four.
    if (withTheme) {
        parameters.push_back({"theme", CurrentThemeId()});
    }
    return parameters;
}

void FirebaseTracker::TrackCompleteAllLevels(int level) {
    LevelEvent("completed_all_levels", level);
}

void FirebaseTracker::TrackLevelComplete(int level) {
    LevelEvent("level_complete", level);
}

void FirebaseTracker::TrackLevelFail(int level) {
    LevelEvent("level_fail", level);
}

void FirebaseTracker::TrackRetry(int level) {
    LevelEvent("retry_level", level);
}

void FirebaseTracker::TrackSkipLevel(int level) {
    LevelEvent("skip_level", level);
}

void FirebaseTracker::TrackHintLevel(int level) {
    LevelEvent("hint_level", level);
}

void FirebaseTracker::TrackTutorialComplete(int level) {
    LevelEvent("Tutorial_complete", level);
}

void FirebaseTracker::TrackInterstitials10() {
    Analytics().LogEvent("10_inters");
}

void FirebaseTracker::TrackInterstitial25() {
    Analytics().LogEvent("25_inters");
}

void FirebaseTracker::TrackInterstitials100() {
    Analytics().LogEvent("100_inters");
}

void FirebaseTracker::TrackInterstitialShow(const std::string& trigger, int total) {
    ViewItemAndEvent("interstitial_show", AdParameters(trigger, "inters", 0.01f, true));
}

void FirebaseTracker::TrackInterstitialClick(const std::string& trigger) {
    ViewItemAndEvent("interstitial_click", AdParameters(trigger, "interclick", 0.1f, false));
}

// A failed ad carries only its trigger and error code; with no currency, value or view-item event
// it adds nothing to the ad value.
void FirebaseTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    Analytics().LogEvent("interstitial_fail", {{Sdk::ParameterContent, trigger}, {"error", errorCode}});
}

void FirebaseTracker::TrackRewardedVideoShow(const std::string& trigger) {
    ViewItemAndEvent("rewarded_video_show", AdParameters(trigger, "rewarded_video", 0.02f, true));
}

void FirebaseTracker::TrackRewardedVideoClick(const std::string& trigger) {
    ViewItemAndEvent("rewarded_video_click", AdParameters(trigger, "rewarded_video_click", 0.1f, false));
}

void FirebaseTracker::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    Analytics().LogEvent("rewarded_video_fail", {{Sdk::ParameterContent, trigger}, {"error", errorCode}});
}

void FirebaseTracker::TrackRate() {
    Analytics().LogEvent("rate");
}

// The start of a session uses the SDK's predefined login event, whereas its end has a name of its
// own and the duration as an integer value.
void FirebaseTracker::TrackSessionStart() {
    Analytics().LogEvent(Sdk::EventLogin);
}

void FirebaseTracker::TrackSessionEnd(int duration) {
    Analytics().LogEvent("session_end", Sdk::ParameterValue, static_cast<std::int64_t>(duration));
}

void FirebaseTracker::TrackBundleMismatch() {
    Analytics().LogEvent("bundle_mismatch");
}

void FirebaseTracker::SetGdprConsent(bool consent) {
    LogConsent(consent);
    // Both switches follow the one answer, so refusing analytics turns crash collection off too.
    Analytics().SetAnalyticsCollectionEnabled(consent);
    Analytics().SetCrashCollectionEnabled(consent);
}

void FirebaseTracker::TrackXpromo(const XpromoEntry& entry) {
    Analytics().LogEvent(Sdk::EventAddToWishlist, Sdk::ParameterContentType, entry.Name);
}
