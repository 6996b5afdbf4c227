/*
 * Builds attribution events from configured tokens and hands them to the SDK. Ad calls meet in
 * TrackAd, where the token tells watched from clicked and the parameters tell the ad type and
 * place.
 */
#include "services/tracking/AdjustTracker.hpp"

#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/config/IServiceConfig.hpp"

AdjustTracker::AdjustTracker(const IServiceConfig* config) : Tracker("AdjustTracker"), _config(config) {}

// Takes a pointer to the configuration getter, so the null check is made once for all events. The
// empty string is static because a reference to it is returned.
const std::string& AdjustTracker::Token(const std::string& (IServiceConfig::*field)() const) const {
    static const std::string none;
    return _config == nullptr ? none : (_config->*field)();
}

void AdjustTracker::TrackLevelComplete(int level) {
    engine::AttributionEvent event(Token(&IServiceConfig::AdjustLevelComplete));
    event.AddCallbackParameter("level", std::to_string(level));
    engine::AnalyticsSdks::Current().attribution().TrackEvent(event);
}

// An interstitial counts as watched when displayed.
void AdjustTracker::TrackInterstitialShow(const std::string& trigger, int total) {
    // Shares its token with completed rewarded videos; ad_type separates the two. The total is not
    // sent.
    TrackAd(Token(&IServiceConfig::AdjustAdWatched), "interstitial", trigger);
}

void AdjustTracker::TrackInterstitialClick(const std::string& trigger) {
    TrackAd(Token(&IServiceConfig::AdjustAdClicked), "interstitial", trigger);
}

// A rewarded video counts as watched only when its reward was earned.
void AdjustTracker::TrackRewardedVideoComplete(const std::string& trigger) {
    TrackAd(Token(&IServiceConfig::AdjustAdWatched), "rewarded", trigger);
}

void AdjustTracker::TrackRewardedVideoClick(const std::string& trigger) {
    TrackAd(Token(&IServiceConfig::AdjustAdClicked), "rewarded", trigger);
}

// Consent switches the SDK itself; the tracking methods here do not test it.
void AdjustTracker::SetGdprConsent(bool consent) {
    LogConsent(consent);
    engine::AnalyticsSdks::Current().attribution().SetEnabled(consent);
}

// The trigger is sent as ad_location.
void AdjustTracker::TrackAd(const std::string& token, const char* adType, const std::string& trigger) {
    engine::AttributionEvent event(token);
    event.AddCallbackParameter("ad_type", adType);
    event.AddCallbackParameter("ad_location", trigger);
    engine::AnalyticsSdks::Current().attribution().TrackEvent(event);
}
