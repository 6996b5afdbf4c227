/*
 * Fans each report out to the trackers through ForEachTracker, which hands a lambda every tracker
 * in turn and passes failures to ReportTrackerFailure. TrackInterstitialShow is the one report
 * with state: it reads and advances the count in the app context before any tracker is called. The
 * service owns its trackers, and its global instance is cleared by a callback registered with the
 * process state.
 */
#include "services/tracking/TrackingService.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// The constant is never read; it exists so that its initializer registers the callback. Resetting
// Instance destroys the service together with the trackers it owns, and leaves the pointer null.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Services, "TrackingService", [] { TrackingService::Instance.reset(); });

engine::Logger& Log() {
    return engine::Logger::Get("TrackingService");
}

}  // namespace

// Takes over the trackers; the list is const afterwards, so its members and their order stay fixed
// for the life of the service. The contexts are held by reference and must outlive it.
TrackingService::TrackingService(Contexts& contexts, std::vector<std::unique_ptr<ITracker>> tracker)
    : _contexts(contexts), _tracker(std::move(tracker)) {}

void TrackingService::TrackLevelComplete(int level) {
    ForEachTracker("TrackLevelComplete", [&](ITracker& t) { t.TrackLevelComplete(level); });
}

// The operation text is the tracker's method name, not this one's, so a failure here is logged as
// "TrackCompleteAllLevels".
void TrackingService::TrackAllLevelsCompleted(int level) {
    ForEachTracker("TrackCompleteAllLevels", [&](ITracker& t) { t.TrackCompleteAllLevels(level); });
}

void TrackingService::TrackLevelFail(int level) {
    ForEachTracker("TrackLevelFail", [&](ITracker& t) { t.TrackLevelFail(level); });
}

void TrackingService::TrackRetryLevel(int level) {
    ForEachTracker("TrackRetry", [&](ITracker& t) { t.TrackRetry(level); });
}

void TrackingService::TrackSkipLevel(int level) {
    ForEachTracker("TrackSkipLevel", [&](ITracker& t) { t.TrackSkipLevel(level); });
}

void TrackingService::TrackHintLevel(int level) {
    ForEachTracker("TrackHintLevel", [&](ITracker& t) { t.TrackHintLevel(level); });
}

void TrackingService::TrackTutorialComplete(int level) {
    ForEachTracker("TrackTutorialComplete", [&](ITracker& t) { t.TrackTutorialComplete(level); });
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
    // Stored before any tracker runs, so the count advances even if every tracker fails. With 9
    // stored, this call writes 10, sends TrackInterstitials10 and then the show with a total of
    // 10.
    app.ReplaceInterstitialsSeen(seen + 1);
    // Milestones compare the count before this interstitial, so each fires once per install.
    if (seen == 9) {
        ForEachTracker("TrackInterstitials10", [](ITracker& t) { t.TrackInterstitials10(); });
    } else if (seen == 24) {
        ForEachTracker("TrackInterstitial25", [](ITracker& t) { t.TrackInterstitial25(); });
    } else if (seen == 99) {
        ForEachTracker("TrackInterstitials100", [](ITracker& t) { t.TrackInterstitials100(); });
    }
    // The total includes this interstitial and equals the count just stored.
    ForEachTracker("TrackInterstitialShow", [&](ITracker& t) { t.TrackInterstitialShow(trigger, seen + 1); });
}

void TrackingService::TrackInterstitialClick(const std::string& trigger) {
    ForEachTracker("TrackInterstitialClick", [&](ITracker& t) { t.TrackInterstitialClick(trigger); });
}

void TrackingService::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    ForEachTracker("TrackInterstitialFail",
                   [&](ITracker& t) { t.TrackInterstitialFail(trigger, errorCode); });
}

void TrackingService::TrackRewardedVideoShow(const std::string& trigger) {
    ForEachTracker("TrackRewardedVideoShow", [&](ITracker& t) { t.TrackRewardedVideoShow(trigger); });
}

// FirebaseTracker and FacebookTracker do not override this operation, so for them the call ends in
// the empty body of Tracker.
void TrackingService::TrackRewardedVideoComplete(const std::string& trigger) {
    ForEachTracker("TrackRewardedVideoComplete", [&](ITracker& t) { t.TrackRewardedVideoComplete(trigger); });
}

void TrackingService::TrackRewardedVideoClick(const std::string& trigger) {
    ForEachTracker("TrackRewardedVideoClick", [&](ITracker& t) { t.TrackRewardedVideoClick(trigger); });
}

void TrackingService::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    ForEachTracker("TrackRewardedVideoFail",
                   [&](ITracker& t) { t.TrackRewardedVideoFail(trigger, errorCode); });
}

void TrackingService::TrackRate() {
    ForEachTracker("TrackRate", [](ITracker& t) { t.TrackRate(); });
}

void TrackingService::TrackSessionStart() {
    ForEachTracker("TrackSessionStart", [](ITracker& t) { t.TrackSessionStart(); });
}

void TrackingService::TracKSessionEnd(int duration) {
    ForEachTracker("TrackSessionEnd", [&](ITracker& t) { t.TrackSessionEnd(duration); });
}

void TrackingService::TrackBundleMismatch() {
    ForEachTracker("TrackBundleMismatch", [](ITracker& t) { t.TrackBundleMismatch(); });
}

void TrackingService::SetGdprConsent(bool consent) {
    ForEachTracker("SetGdprConsent", [&](ITracker& t) { t.SetGdprConsent(consent); });
}

void TrackingService::TrackXpromo(const XpromoEntry& entry) {
    ForEachTracker("TrackXpromo", [&](ITracker& t) { t.TrackXpromo(entry); });
}

// Called from the catch blocks of ForEachTracker, after which the loop goes on to the next
// tracker. Because the tracker comes by reference to a polymorphic type, typeid yields the
// concrete class rather than ITracker.
void TrackingService::ReportTrackerFailure(const ITracker& tracker, const char* operation,
                                           const std::string& problem) {
    // A tracker is a class of the game; its readable name is enough to find it.
    const char* mangled = typeid(tracker).name();
    int status = 0;
    // Given no buffer, __cxa_demangle allocates the result with malloc, so it must be released
    // with free and not delete. For example, "15FirebaseTracker" becomes "FirebaseTracker".
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name when demangling fails, so the warning still identifies the
    // class.
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    Log().Warn(name + " failed in " + operation + ": " + problem);
}

// GetTracker calls this only when the count is not 1. The count can exceed 1 when the type asked
// for is a shared base: Tracker matches every tracker derived from it.
void TrackingService::ReportTrackerLookup(int matches) {
    Log().Error("GetTracker: expected exactly one tracker of the type, found " + std::to_string(matches));
}
