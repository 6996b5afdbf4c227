#include "services/tracking/TrackingService.hpp"

#include <utility>

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("TrackingService");
}

}  // namespace

TrackingService::TrackingService(Contexts& contexts, std::vector<std::unique_ptr<ITracker>> tracker)
    : _contexts(contexts), _tracker(std::move(tracker)) {}

void TrackingService::TrackLevelComplete(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackLevelComplete(level); });
}

void TrackingService::TrackAllLevelsCompleted(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackCompleteAllLevels(level); });
}

void TrackingService::TrackLevelFail(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackLevelFail(level); });
}

void TrackingService::TrackRetryLevel(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackRetry(level); });
}

void TrackingService::TrackSkipLevel(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackSkipLevel(level); });
}

void TrackingService::TrackHintLevel(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackHintLevel(level); });
}

void TrackingService::TrackTutorialComplete(int level) {
    ForEachTracker([&](ITracker& t) { t.TrackTutorialComplete(level); });
}

void TrackingService::TrackInterstitialShow(const std::string& trigger) {
    AppContext& app = _contexts.app();
    int seen = 0;
    if (app.hasInterstitialsSeen()) {
        seen = app.interstitialsSeen().Value;
    } else {
        // Loaded at start-up; without it the count restarts rather than the report being lost.
        Log().Warn("InterstitialsSeen is missing; counting from 0");
    }
    app.ReplaceInterstitialsSeen(seen + 1);
    // Milestones compare the count before this interstitial, so each fires once per install.
    if (seen == 9) {
        ForEachTracker([](ITracker& t) { t.TrackInterstitials10(); });
    } else if (seen == 24) {
        ForEachTracker([](ITracker& t) { t.TrackInterstitial25(); });
    } else if (seen == 99) {
        ForEachTracker([](ITracker& t) { t.TrackInterstitials100(); });
    }
    ForEachTracker([&](ITracker& t) { t.TrackInterstitialShow(trigger, seen + 1); });
}

void TrackingService::TrackInterstitialClick(const std::string& trigger) {
    ForEachTracker([&](ITracker& t) { t.TrackInterstitialClick(trigger); });
}

void TrackingService::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    ForEachTracker([&](ITracker& t) { t.TrackInterstitialFail(trigger, errorCode); });
}

void TrackingService::TrackRewardedVideoShow(const std::string& trigger) {
    ForEachTracker([&](ITracker& t) { t.TrackRewardedVideoShow(trigger); });
}

void TrackingService::TrackRewardedVideoComplete(const std::string& trigger) {
    ForEachTracker([&](ITracker& t) { t.TrackRewardedVideoComplete(trigger); });
}

void TrackingService::TrackRewardedVideoClick(const std::string& trigger) {
    ForEachTracker([&](ITracker& t) { t.TrackRewardedVideoClick(trigger); });
}

void TrackingService::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    ForEachTracker([&](ITracker& t) { t.TrackRewardedVideoFail(trigger, errorCode); });
}

void TrackingService::TrackRate() {
    ForEachTracker([](ITracker& t) { t.TrackRate(); });
}

void TrackingService::TrackSessionStart() {
    ForEachTracker([](ITracker& t) { t.TrackSessionStart(); });
}

void TrackingService::TracKSessionEnd(int duration) {
    ForEachTracker([&](ITracker& t) { t.TrackSessionEnd(duration); });
}

void TrackingService::TrackBundleMismatch() {
    ForEachTracker([](ITracker& t) { t.TrackBundleMismatch(); });
}

void TrackingService::SetGdprConsent(bool consent) {
    ForEachTracker([&](ITracker& t) { t.SetGdprConsent(consent); });
}

void TrackingService::TrackXpromo(const XpromoEntry& entry) {
    ForEachTracker([&](ITracker& t) { t.TrackXpromo(entry); });
}

void TrackingService::ReportTrackerLookup(int matches) {
    Log().Error("GetTracker: expected exactly one tracker of the type, found " + std::to_string(matches));
}
