/*
 * Checks that the tracking system passes the analytics consent to the trackers only after all
 * services have started, and then just once. Each case resets the contexts, builds a new system,
 * runs it before and after the flag is raised, and compares the journal that two recording
 * trackers share.
 */
#include "services/tracking/TrackingSystem.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/tracking/TrackingService.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"

namespace {

class TrackingSystemTest : public ::testing::Test {
protected:
    TrackingSystemTest() {
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("a", _journal));
        // A second tracker on the same journal shows that the consent reaches both, in the order
        // they were installed.
        trackers.push_back(std::make_unique<RecordingTracker>("b", _journal));
        InstalledServices::Install(
            _contexts, {.tracking = std::make_unique<TrackingService>(_contexts, std::move(trackers))});
    }
    ~TrackingSystemTest() override { InstalledServices::Clear(); }

    Contexts _contexts;
    std::vector<std::string> _journal;
};

struct ConsentCase {
    const char* name;
    bool hasAnalytics;
    GdprStatus analytics;
    const char* consent;
};

TEST_F(TrackingSystemTest, GivesTheAnalyticsConsentOnceAllServicesHaveStarted) {
    // In the last case no status is ever set, so its NotAffected is not used; a missing answer
    // counts as consent.
    const ConsentCase cases[] = {{"not affected", true, GdprStatus::NotAffected, "true"},
                                 {"opted in", true, GdprStatus::OptIn, "true"},
                                 {"opted out", true, GdprStatus::OptOut, "false"},
                                 {"never asked", false, GdprStatus::NotAffected, "true"}};
    for (const ConsentCase& each : cases) {
        SCOPED_TRACE(each.name);
        _journal.clear();
        // Lowers the started flag from the previous case, which would otherwise break the check
        // for an empty journal.
        _contexts.Reset();
        TrackingSystem system(_contexts);
        if (each.hasAnalytics) {
            _contexts.app().SetGdprAnalytics(each.analytics);
        }

        system.Execute();
        EXPECT_TRUE(_journal.empty()) << "before all services started";

        _contexts.app().areAllServicesInitialized(true);
        system.Execute();
        // The repeated run must add no lines.
        system.Execute();
        const std::string line = std::string("SetGdprConsent(") + each.consent + ")";
        EXPECT_EQ(_journal, (std::vector<std::string>{"a." + line, "b." + line}));
    }
}

}  // namespace
