/*
 * Checks that the first swipe after the first level completes the tutorial, stores that fact and
 * reports it once. The parameterised test plays one swipe for each listed level through
 * TutorialFeature, and a separate test starts with the tutorial already stored as done.
 * Preferences and services are reached through static calls, so each test installs its own before
 * it builds the code under test. A recording tracker writes to journal, where the reports are
 * looked up.
 */
#include "gameplay/tutorial/HideTutorialSystem.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "gameplay/tutorial/TutorialFeature.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/tracking/TrackingService.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"

namespace {

struct SwipeCase {
    // Becomes part of the test's name in GoogleTest, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // One swipe per item, with levels counted from zero, so 1 is the second level.
    std::vector<int> swipedOnLevels;
    bool complete;
    // Text to be found within each matching report, in order, not the whole line.
    std::vector<std::string> tracked;
};

class HideTutorialSystemTest : public ::testing::TestWithParam<SwipeCase> {
protected:
    HideTutorialSystemTest() {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
        InstalledServices::Install(
            contexts, {.tracking = std::make_unique<TrackingService>(contexts, std::move(trackers))});
    }
    ~HideTutorialSystemTest() override {
        InstalledServices::Clear();
        // Leaves an empty store behind, so a completed flag does not carry over into the next
        // test.
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    }

    Contexts contexts;
    std::vector<std::string> journal;
};

TEST_P(HideTutorialSystemTest, TheFirstSwipeAfterTheFirstLevelCompletesTheTutorialOnce) {
    TutorialFeature feature(contexts);
    for (int level : GetParam().swipedOnLevels) {
        contexts.game().ReplaceCurrentLevel(level);
        contexts.input().ReplaceInput(90.0f);
        feature.Execute();
        // Taking the input away ends the swipe, so the next pass brings a new one and not a change
        // to the old.
        contexts.input().RemoveInput();
    }
    EXPECT_EQ(engine::Preferences::Current().GetInt("TutorialComplete"), GetParam().complete ? 1 : 0);
    std::vector<std::string> tracked;
    // The journal may hold other tracker calls as well, so only the completion reports are kept.
    for (const std::string& line : journal) {
        if (line.find("TrackTutorialComplete") != std::string::npos) {
            tracked.push_back(line);
        }
    }
    EXPECT_EQ(tracked.size(), GetParam().tracked.size());
    // The size check above does not stop the test, so the loop is bounded by both lists to stay in
    // range when they differ.
    for (std::size_t i = 0; i < tracked.size() && i < GetParam().tracked.size(); ++i) {
        EXPECT_NE(tracked[i].find(GetParam().tracked[i]), std::string::npos) << tracked[i];
    }
}

// With {0, 1} the swipe on level 0 is ignored and the one on level 1 completes. With {2, 2, 5} the
// first swipe completes and the other two add nothing, so one report is expected for three swipes.
INSTANTIATE_TEST_SUITE_P(
    Swipes, HideTutorialSystemTest,
    ::testing::Values(
        SwipeCase{"SwipesOnTheFirstLevelNeverComplete", {0, 0, 0}, false, {}},
        SwipeCase{"TheFirstSwipeOnTheSecondLevelCompletes", {0, 1}, true, {"TrackTutorialComplete"}},
        SwipeCase{"LaterSwipesAreNotReportedAgain", {2, 2, 5}, true, {"TrackTutorialComplete"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HideTutorialSystemStoredTest, AnInstallationThatFinishedBeforeReportsNothing) {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    // Stored before the system is made, so the test holds whether the flag is read on construction
    // or on the swipe.
    engine::Preferences::Current().SetInt("TutorialComplete", 1);
    Contexts contexts;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
    InstalledServices::Install(
        contexts, {.tracking = std::make_unique<TrackingService>(contexts, std::move(trackers))});
    HideTutorialSystem system(contexts);
    // Level 4 is past the first, so this swipe would count if the stored flag did not prevent it.
    contexts.game().ReplaceCurrentLevel(4);
    contexts.input().ReplaceInput(0.0f);
    system.Execute();
    EXPECT_TRUE(journal.empty());
    InstalledServices::Clear();
}

}  // namespace
