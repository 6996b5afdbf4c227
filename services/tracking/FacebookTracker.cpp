/*
 * Sends analytics calls as app events, but only with consent. Event packs a name, an optional
 * value and parameters into an action, and Track drops it, runs it or hands it to the SDK's
 * initialization. SetGdprConsent sets the flag that Track tests, so it decides whether later
 * events get through.
 */
#include "services/tracking/FacebookTracker.hpp"

#include <cstdint>
#include <utility>

#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/config/XpromoEntry.hpp"
#include "services/tracking/CurrentThemeId.hpp"

FacebookTracker::FacebookTracker() : Tracker("FacebookTracker") {}

void FacebookTracker::Track(std::function<void()> action) {
    // Tested first, so that without consent the SDK is neither initialized nor sent an event; the
    // event is dropped, not queued.
    if (!_consent) {
        return;
    }
    engine::AppEventsSdk& sdk = engine::AnalyticsSdks::Current().appEvents();
    if (sdk.IsInitialized()) {
        // SetGdprConsent passes an empty action, and calling an empty std::function would throw.
        if (action) {
            action();
        }
        return;
    }
    // The action travels with the initialization request, so the event that triggers it is handed
    // over too.
    sdk.Initialize(std::move(action));
}

void FacebookTracker::Event(const std::string& name, std::optional<float> valueToSum,
                            engine::SdkParameters parameters) {
    // Captures by value because the action may outlive this call. The parameters, such as the
    // theme, are therefore those of the moment the event was made.
    Track([name, valueToSum, parameters = std::move(parameters)] {
        engine::AnalyticsSdks::Current().appEvents().LogAppEvent(name, valueToSum, parameters);
    });
}

// The level is sent as text, while the session duration below is sent as an integer.
void FacebookTracker::LevelEvent(const char* name, int level) {
    Event(name, std::nullopt, {{"level", std::to_string(level)}});
}

void FacebookTracker::TrackCompleteAllLevels(int level) {
    LevelEvent("completed_all_levels", level);
}

void FacebookTracker::TrackLevelComplete(int level) {
    LevelEvent("level_complete", level);
}

void FacebookTracker::TrackLevelFail(int level) {
    LevelEvent("level_fail", level);
}

void FacebookTracker::TrackRetry(int level) {
    LevelEvent("retry_level", level);
}

void FacebookTracker::TrackSkipLevel(int level) {
    LevelEvent("skip_level", level);
}

void FacebookTracker::TrackHintLevel(int level) {
    LevelEvent("hint_level", level);
}

void FacebookTracker::TrackTutorialComplete(int level) {
    LevelEvent("tutorial_complete", level);
}

// The three interstitial milestones use differently named standard events; the parameter text,
// here "10_inters", tells which count was reached.
void FacebookTracker::TrackInterstitials10() {
    Event("fb_mobile_level_achieved", std::nullopt, {{"fb_level", std::string("10_inters")}});
}

void FacebookTracker::TrackInterstitial25() {
    Event("fb_mobile_achievement_unlocked", std::nullopt, {{"fb_description", std::string("25_inters")}});
}

void FacebookTracker::TrackInterstitials100() {
    Event("fb_mobile_complete_registration", std::nullopt, {{"fb_description", std::string("100_inters")}});
}

void FacebookTracker::TrackInterstitialShow(const std::string& trigger, int total) {
    // Rewarded shows use the same event name with the value 0.02 instead of 0.01, so ad_type is
    // what separates them. The total is not sent.
    Event("AdImpression", 0.01f,
          {{"ad_type", std::string("inters")}, {"fb_content_type", trigger}, {"theme", CurrentThemeId()}});
}

void FacebookTracker::TrackInterstitialClick(const std::string& trigger) {
    // Clicks carry the value 0.1 for both ad types.
    Event("AdClick", 0.1f, {{"ad_type", std::string("inters")}, {"fb_content_type", trigger}});
}

void FacebookTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    Event("interstitial_fail", std::nullopt, {{"error", errorCode}, {"fb_content_type", trigger}});
}

void FacebookTracker::TrackRewardedVideoShow(const std::string& trigger) {
    Event("AdImpression", 0.02f,
          {{"ad_type", std::string("rewarded_video")},
           {"fb_content_type", trigger},
           {"theme", CurrentThemeId()}});
}

void FacebookTracker::TrackRewardedVideoClick(const std::string& trigger) {
    Event("AdClick", 0.1f, {{"ad_type", std::string("rewarded_video")}, {"fb_content_type", trigger}});
}

void FacebookTracker::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    Event("rewarded_video_fail", std::nullopt, {{"error", errorCode}, {"fb_content_type", trigger}});
}

void FacebookTracker::TrackRate() {
    Event("rate");
}

void FacebookTracker::TrackSessionStart() {
    Event("session_start");
}

void FacebookTracker::TrackSessionEnd(int duration) {
    Event("session_end", std::nullopt, {{"duration", static_cast<std::int64_t>(duration)}});
}

void FacebookTracker::TrackBundleMismatch() {
    Event("bundle_mismatch");
}

void FacebookTracker::SetGdprConsent(bool consent) {
    LogConsent(consent);
    // Must be set before Track, which reads it. With consent, the empty action just initializes
    // the SDK if needed; without it, Track returns at once.
    _consent = consent;
    Track(nullptr);
}

void FacebookTracker::TrackXpromo(const XpromoEntry& entry) {
    // The fixed content id marks the event as a cross-promotion, and the entry's Name goes in as
    // the content type.
    Event("fb_mobile_add_to_wishlist", std::nullopt,
          {{"fb_content_id", std::string("xpromo")}, {"fb_content_type", entry.Name}});
}
