/*
 * Checks the exact log line the debug tracker writes for each listed tracking call. A table pairs
 * a call with its expected line, and one tracker runs through the table in order. The tracker is
 * given no registry, so its output is captured from the global one. The captured entries are then
 * compared as a whole list, so a missing, extra or misplaced line fails the test.
 */
#include "services/tracking/DebugTracker.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "model/config/XpromoEntry.hpp"

namespace {

struct LineCase {
    // Takes the tracker as a parameter, so the table can be built before the tracker exists.
    std::function<void(DebugTracker&)> call;
    std::string line;
};

TEST(DebugTrackerTest, WritesOneDebugLinePerCall) {
    // Not every argument is logged: the interstitial show line has its trigger and total, while
    // the click and fail lines are the bare method name, without "continue" or "204". Level
    // numbers are written as given, so level 0 stays 0, and a bool is written as True or False
    // with a capital.
    const LineCase cases[] = {
        {[](DebugTracker& t) { t.TrackCompleteAllLevels(29); }, "TrackCompleteAllLevels : 29"},
        {[](DebugTracker& t) { t.TrackLevelComplete(0); }, "TrackLevelComplete : 0"},
        {[](DebugTracker& t) { t.TrackLevelFail(3); }, "TrackLevelFail : 3"},
        {[](DebugTracker& t) { t.TrackRetry(3); }, "TrackRetry : 3"},
        {[](DebugTracker& t) { t.TrackSkipLevel(4); }, "TrackSkipLevel : 4"},
        {[](DebugTracker& t) { t.TrackHintLevel(5); }, "TrackHintLevel : 5"},
        {[](DebugTracker& t) { t.TrackTutorialComplete(1); }, "TrackTutorialComplete : 1"},
        {[](DebugTracker& t) { t.TrackInterstitials10(); }, "TrackInterstitials10"},
        {[](DebugTracker& t) { t.TrackInterstitial25(); }, "TrackInterstitial25"},
        {[](DebugTracker& t) { t.TrackInterstitials100(); }, "TrackInterstitials100"},
        {[](DebugTracker& t) { t.TrackInterstitialShow("continue", 10); },
         "TrackInterstitialShow - trigger: continue - total: 10"},
        {[](DebugTracker& t) { t.TrackInterstitialClick("continue"); }, "TrackInterstitialClick"},
        {[](DebugTracker& t) { t.TrackInterstitialFail("continue", "204"); }, "TrackInterstitialFail"},
        {[](DebugTracker& t) { t.TrackRewardedVideoShow("hint"); }, "TrackRewardedVideoShow - trigger: hint"},
        {[](DebugTracker& t) { t.TrackRewardedVideoComplete("hint"); }, "TrackRewardedVideoComplete"},
        {[](DebugTracker& t) { t.TrackRewardedVideoClick("hint"); }, "TrackRewardedVideoClick"},
        {[](DebugTracker& t) { t.TrackRewardedVideoFail("hint", "-1"); }, "TrackRewardedVideoFail"},
        {[](DebugTracker& t) { t.TrackRate(); }, "TrackRate"},
        {[](DebugTracker& t) { t.SetGdprConsent(true); }, "SetGdprConsent - consent: True"},
        {[](DebugTracker& t) { t.SetGdprConsent(false); }, "SetGdprConsent - consent: False"},
        {[](DebugTracker& t) { t.TrackSessionStart(); }, "TrackSessionStart"},
        {[](DebugTracker& t) { t.TrackSessionEnd(95); }, "TrackSessionEnd - duration: 95"},
        {[](DebugTracker& t) { t.TrackBundleMismatch(); }, "TrackBundleMismatch"},
        {[](DebugTracker& t) {
             // Only the entry's first value appears in the line; the other three are left out.
             t.TrackXpromo(XpromoEntry{"Tilt Maze", "", "com.example.tilt", "tilt"});
         },
         "TrackXpromo Tilt Maze"},
    };
    auto capture = std::make_shared<engine::CapturingAppender>();
    // Added before the tracker is created and used, so that no line is missed.
    engine::LogRegistry::Global().AddAppender(capture);
    DebugTracker tracker;

    std::vector<engine::LogEntry> expected;
    for (const LineCase& each : cases) {
        each.call(tracker);
        // The tracker must log at Debug level under the logger name "DebugTracker"; both are part
        // of the comparison.
        expected.push_back({engine::LogLevel::Debug, "DebugTracker", each.line});
    }
    // The registry is shared by the whole process, so the appender is removed to keep later tests
    // from writing into it. The captured entries remain available for the comparison.
    engine::LogRegistry::Global().RemoveAppender(capture);
    EXPECT_EQ(capture->entries(), expected);
}

}  // namespace
