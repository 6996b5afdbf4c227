#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "services/tracking/ITracker.hpp"

class Contexts;
struct XpromoEntry;

// The one way the game reports analytics: every call goes to each tracker in turn, in the order they
// were given, on the caller's thread; one tracker failing never keeps the call from the others. Counts
// displayed interstitials in App InterstitialsSeen and reports the 10th, 25th and 100th before that
// interstitial's own show event.
class TrackingService {
public:
    // Set and cleared by InstalledServices alone; never empty while callers run.
    static inline std::unique_ptr<TrackingService> Instance;

    TrackingService(Contexts& contexts, std::vector<std::unique_ptr<ITracker>> tracker);

    void TrackLevelComplete(int level);
    void TrackAllLevelsCompleted(int level);
    void TrackLevelFail(int level);
    void TrackRetryLevel(int level);
    void TrackSkipLevel(int level);
    void TrackHintLevel(int level);
    void TrackTutorialComplete(int level);
    void TrackInterstitialShow(const std::string& trigger);
    void TrackInterstitialClick(const std::string& trigger);
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode);
    void TrackRewardedVideoShow(const std::string& trigger);
    void TrackRewardedVideoComplete(const std::string& trigger);
    void TrackRewardedVideoClick(const std::string& trigger);
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode);
    void TrackRate();
    void TrackSessionStart();
    // Spelled with a capital K, as its callers know it.
    void TracKSessionEnd(int duration);
    void TrackBundleMismatch();
    void SetGdprConsent(bool consent);
    void TrackXpromo(const XpromoEntry& entry);

    // The one tracker of type T; nullptr (with an error line) when there is none or more than one.
    template <class T>
    T* GetTracker() const {
        T* found = nullptr;
        int matches = 0;
        for (const std::unique_ptr<ITracker>& each : _tracker) {
            if (auto* match = dynamic_cast<T*>(each.get())) {
                found = match;
                ++matches;
            }
        }
        if (matches != 1) {
            ReportTrackerLookup(matches);
            return nullptr;
        }
        return found;
    }

private:
    // A tracker that fails is reported and skipped; the others still get the call.
    template <class F>
    void ForEachTracker(const char* operation, F&& call) {
        for (const std::unique_ptr<ITracker>& each : _tracker) {
            try {
                call(*each);
            } catch (const std::exception& e) {
                ReportTrackerFailure(*each, operation, e.what());
            } catch (...) {
                ReportTrackerFailure(*each, operation, "unknown error");
            }
        }
    }
    static void ReportTrackerFailure(const ITracker& tracker, const char* operation,
                                     const std::string& problem);
    static void ReportTrackerLookup(int matches);

    Contexts& _contexts;
    const std::vector<std::unique_ptr<ITracker>> _tracker;
};
