/*
 * Runs one rewarded video through the whole headless game and checks the two layers involved: the
 * game's loading overlay and the canvas of the test ad. The harness moves time frame by frame, the
 * ad service starts the show, and the reward callback reports its end. Both layers must be hidden
 * again two frames after the reward.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/TestAdOverlayView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/loading/AsyncLoadingView.hpp"

namespace {

// Null means either that no overlay was found or that it is inactive, so a hidden overlay counts
// as closed.
AsyncLoadingView* OpenLoadingOverlay(AppHarness& harness) {
    AsyncLoadingView* view = harness.app().world().FindObjectOfType<AsyncLoadingView>();
    return view != nullptr && view->gameObject().activeInHierarchy() ? view : nullptr;
}

TEST(AdOverlaysStartupTest, AnAdInTheRunningGameCoversTheScreenAndShowsTheTestAd) {
    AppHarness harness;
    harness.Boot();
    ASSERT_GE(harness.StepUntil([&] { return harness.contexts().app().isRewardedVideoAvailable(); }), 0);
    TestAdOverlayView* testAd = harness.app().world().FindObjectOfType<TestAdOverlayView>();
    ASSERT_NE(testAd, nullptr) << "the application builds the test ad's canvas";
    EXPECT_FALSE(testAd->shown());

    bool rewarded = false;
    AdService::Instance->ShowRewardedVideo(
        "Coins", [&](bool success) { rewarded = success; }, [] {});
    harness.Step();
    AsyncLoadingView* overlay = OpenLoadingOverlay(harness);
    ASSERT_NE(overlay, nullptr) << "the game builds its loading overlay from the asset name";
    EXPECT_NE(overlay->Outer, nullptr);
    ASSERT_GE(harness.StepUntil([&] { return testAd->shown(); }, 60), 0);

    // Without a window nobody clicks: the network ends the show on its clock.
    EXPECT_TRUE(engine::sdk::AdNetwork::Current().settings().autoClose);
    // The default limit of 600 frames gives the show ten seconds of clock time to close itself and
    // pay out.
    ASSERT_GE(harness.StepUntil([&] { return rewarded; }), 0);
    harness.Step(2);
    EXPECT_FALSE(testAd->shown());
    EXPECT_EQ(OpenLoadingOverlay(harness), nullptr);
}

}  // namespace
