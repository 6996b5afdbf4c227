/*
 * Runs the ad service and provider against a simulated network without any user interface,
 * checking callbacks, context flags and tracked calls. AdFlow builds the chain, makes it ready by
 * running half a second of frames, and then hands out raw pointers to the service and provider. A
 * test scripts how the network will behave, makes a request through the service, and calls Run to
 * let time pass. Answers travel from the network through the provider and the dispatcher queue
 * back to the test's callbacks, so nothing that depends on time happens between calls to Run. The
 * parameterized test covers the possible endings of a show; the others cover early closing,
 * reloads, the banner and a missing dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/MaxAdProvider.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

namespace {

using engine::sdk::AdKind;
using engine::sdk::ShowEnding;

// The whole ad path: the service, the provider and the simulated network, with the dispatcher and
// the tween clock stepped like frames.
class AdFlow {
public:
    // The first flag makes the network raise its events on another thread. Passing false for the
    // second leaves the contexts with no dispatcher at all, although the member still exists and
    // Run still drains it.
    explicit AdFlow(bool eventsOnThread, bool withDispatcher = true)
        : dispatcher(std::this_thread::get_id()) {
        serviceConfig = ScriptableServiceConfig::Load(ROLLWAY_ASSETS_DIR "/config/ServiceConfig.json");
        engine::sdk::AdNetworkSettings settings;
        settings.initializeSeconds = 0.0;
        settings.loadSeconds = 0.1;
        settings.countdownSeconds = 1.0;
        settings.eventsOnThread = eventsOnThread;
        network = std::make_unique<engine::sdk::AdNetwork>(settings);
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
        contexts.config().SetGameConfig(&game);
        if (withDispatcher) {
            contexts.app().SetMainThreadDispatcher(&dispatcher);
        }
        auto provider = std::make_unique<MaxAdProvider>(contexts, *serviceConfig, *network);
        // The plain pointer is taken before ownership moves into the service, because the local
        // unique_ptr is null afterwards. It stays usable until the services are cleared.
        this->provider = provider.get();
        InstalledServices::Install(
            contexts, {.time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
                       .tracking = std::make_unique<TrackingService>(contexts, std::move(trackers)),
                       .ads = std::make_unique<AdService>(contexts, std::move(provider))});
        service = AdService::Instance.get();
        service->OnAnyContinueWithGdprConsent(nullptr);
        service->OnAnyAppInitialized(nullptr);
        // With no initialization delay and a 0.1 s load, half a second leaves both kinds of ad
        // ready, so a test can request one straight away. The frames also mean that anything a
        // test scripts later applies to the next load or show, not to these first ones.
        Run(0.5);
    }
    // Clears the services before the members they point to are destroyed.
    ~AdFlow() { InstalledServices::Clear(); }

    // Steps the network, the tweens and the queue in that order, so an answer raised in a frame
    // can be delivered in the same frame. Half a second is about 30 steps; the sum of 1/60 is not
    // exact, so one step more or less is possible and tests should leave some margin.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            network->Update(1.0 / 60.0);
            engine::TweenManager::Default().Update(1.0f / 60.0f, 1.0f / 60.0f);
            dispatcher.RunQueue();
        }
    }
    // Filters by substring and keeps the order, so expected lists need no entries for other
    // tracked events and still catch an extra or misplaced ad call.
    std::vector<std::string> AdCalls() const {
        std::vector<std::string> calls;
        for (const std::string& line : journal) {
            if (line.find("Interstitial") != std::string::npos ||
                line.find("RewardedVideo") != std::string::npos) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    // Declared first and so destroyed last, after the game configuration and dispatcher whose
    // addresses it holds. The provider and service pointers below own nothing.
    Contexts contexts;
    FakeGameConfig game;
    MainThreadDispatcher dispatcher;
    std::unique_ptr<ScriptableServiceConfig> serviceConfig;
    std::unique_ptr<engine::sdk::AdNetwork> network;
    std::vector<std::string> journal;
    MaxAdProvider* provider = nullptr;
    AdService* service = nullptr;
};

struct OrderCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and use only
    // letters, digits or underscores.
    const char* name;
    AdKind kind;
    ShowEnding ending;
    bool onThread;
    const char* expectedResult;  // "done", "reward", "noreward" or "failed"
    // The complete list of ad calls expected, in order, not just a sample.
    std::vector<std::string> tracked;
};

class AdEventOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(AdEventOrderTest, ExactlyOneCallbackAndTheOverlayComesAndGoes) {
    const OrderCase& c = GetParam();
    AdFlow flow(c.onThread);
    ASSERT_TRUE(c.kind == AdKind::Interstitial ? flow.provider->IsInterstitialReady()
                                               : flow.provider->IsRewardedVideoReady());
    // Has to come before the request, since it sets the ending of the next show of that kind.
    flow.network->ScriptNextShowEnding(c.kind, c.ending);
    // Each callback appends a word, so one that runs twice gives two entries, for example done and
    // done, and fails the comparison with a single one.
    std::vector<std::string> results;
    if (c.kind == AdKind::Interstitial) {
        flow.service->ForceShowInterstitial("continue", [&] { results.push_back("done"); });
    } else {
        flow.service->ShowRewardedVideo(
            "Hint", [&](bool success) { results.push_back(success ? "reward" : "noreward"); },
            [&] { results.push_back("failed"); });
    }
    AppContext& app = flow.contexts.app();
    // A show that fails at once ends its flow inside the request; any other keeps the screen covered.
    if (results.empty()) {
        EXPECT_TRUE(app.isAsyncLoading());
        EXPECT_TRUE(app.isShowingAd());
    }
    // Leaves room for the 1 s countdown and for endings whose events arrive late or more than
    // once.
    flow.Run(3.0);
    EXPECT_EQ(results, std::vector<std::string>{c.expectedResult});
    EXPECT_FALSE(app.isAsyncLoading());
    // Run does not execute any entity systems, so the ad's entity may remain with its destroyed
    // mark; that counts as gone just like a removed one.
    EXPECT_TRUE(!app.isShowingAd() || app.showingAdEntity()->isDestroyed());
    EXPECT_EQ(flow.AdCalls(), c.tracked);
}

const std::vector<std::string> kInterstitialShown{"t.TrackInterstitialShow(continue,1)"};
// A display failure is tracked without a show line before it. The interstitial callback still runs
// in that case, so the expected result is "done".
const std::vector<std::string> kInterstitialFailed{"t.TrackInterstitialFail(continue,-23)"};
const std::vector<std::string> kRewarded{"t.TrackRewardedVideoShow(Hint)",
                                         "t.TrackRewardedVideoComplete(Hint)"};
const std::vector<std::string> kRewardFailed{"t.TrackRewardedVideoFail(Hint,-23)"};

// Cases with a stray event expect the same result and the same tracked calls as their plain
// counterparts: a hidden event after a failure, or a second one after a normal close, must add
// nothing. Likewise, a reward that arrives after the ad is hidden must still give "reward", and
// events raised on a thread must not change any outcome.
INSTANTIATE_TEST_SUITE_P(
    Orders, AdEventOrderTest,
    ::testing::Values(OrderCase{"InterstitialClosed", AdKind::Interstitial, ShowEnding::Normal, false, "done",
                                kInterstitialShown},
                      OrderCase{"InterstitialFromThread", AdKind::Interstitial, ShowEnding::Normal, true,
                                "done", kInterstitialShown},
                      OrderCase{"InterstitialFailedToDisplay", AdKind::Interstitial,
                                ShowEnding::FailedToDisplay, false, "done", kInterstitialFailed},
                      OrderCase{"InterstitialFailedThenHidden", AdKind::Interstitial,
                                ShowEnding::FailedToDisplayThenHidden, false, "done", kInterstitialFailed},
                      OrderCase{"InterstitialHiddenTwice", AdKind::Interstitial, ShowEnding::HiddenTwice,
                                true, "done", kInterstitialShown},
                      OrderCase{"RewardThenHidden", AdKind::Rewarded, ShowEnding::Normal, false, "reward",
                                kRewarded},
                      OrderCase{"RewardThenHiddenFromThread", AdKind::Rewarded, ShowEnding::Normal, true,
                                "reward", kRewarded},
                      OrderCase{"RewardAfterHidden", AdKind::Rewarded, ShowEnding::RewardAfterHidden, false,
                                "reward", kRewarded},
                      OrderCase{"RewardAfterHiddenFromThread", AdKind::Rewarded,
                                ShowEnding::RewardAfterHidden, true, "reward", kRewarded},
                      OrderCase{"RewardedFailedToDisplay", AdKind::Rewarded, ShowEnding::FailedToDisplay,
                                false, "failed", kRewardFailed},
                      OrderCase{"RewardedFailedThenHidden", AdKind::Rewarded,
                                ShowEnding::FailedToDisplayThenHidden, true, "failed", kRewardFailed},
                      OrderCase{"RewardedHiddenTwice", AdKind::Rewarded, ShowEnding::HiddenTwice, false,
                                "reward", kRewarded}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdFlowTest, ARewardedVideoClosedEarlyGivesNoRewardAndTracksNoCompletion) {
    AdFlow flow(false);
    // Changed on the live network after setup; otherwise the ad would close by itself when its
    // countdown ends, with the reward earned.
    flow.network->settings().autoClose = false;
    std::vector<std::string> results;
    flow.service->ShowRewardedVideo(
        "Hint", [&](bool success) { results.push_back(success ? "reward" : "no"); },
        [&] { results.push_back("failed"); });
    flow.Run(0.3);
    ASSERT_TRUE(flow.network->showing());
    // At most 0.3 s of the 1 s countdown has passed, so no reward is due. The result is a success
    // callback with false, not the failure callback.
    flow.network->Close();
    flow.Run(1.0);
    EXPECT_EQ(results, std::vector<std::string>{"no"});
    EXPECT_EQ(flow.AdCalls(), std::vector<std::string>{"t.TrackRewardedVideoShow(Hint)"});
    EXPECT_FALSE(flow.contexts.app().isAsyncLoading());
}

TEST(AdFlowTest, FailedLoadsAreRetriedEveryTwoSecondsAndAvailabilityFollows) {
    AdFlow flow(false);
    EXPECT_TRUE(flow.contexts.app().isRewardedVideoAvailable());
    // The first video is already loaded, so the two scripted failures hit the reload after the
    // show and its first retry.
    flow.network->ScriptNextLoad(AdKind::Rewarded, 204);
    flow.network->ScriptNextLoad(AdKind::Rewarded, 204);
    flow.service->ShowRewardedVideo("Hint", nullptr, nullptr);
    // If the ad comes up 0.2 s after the request, it closes at 1.2 s and the reload fails at 1.3
    // s. The first retry then fails at about 3.4 s, just before the check at 3.5 s, and the second
    // fills at about 5.5 s, before the last check at 6.0 s.
    flow.Run(1.5);  // shown, closed after its countdown; the reload fails
    EXPECT_FALSE(flow.contexts.app().isRewardedVideoAvailable());
    flow.Run(2.0);  // the retry fails too
    EXPECT_FALSE(flow.provider->IsRewardedVideoReady());
    flow.Run(2.5);  // the second retry fills
    EXPECT_TRUE(flow.provider->IsRewardedVideoReady());
    EXPECT_TRUE(flow.contexts.app().isRewardedVideoAvailable());
    int failures = 0;
    for (const std::string& call : flow.AdCalls()) {
        // Load failures are tracked with the trigger of the last request, which is why "Hint"
        // appears although nobody asked for these loads. The comparison adds 1 for each match.
        failures += call == "t.TrackRewardedVideoFail(Hint,204)";
    }
    EXPECT_EQ(failures, 2);
}

TEST(AdFlowTest, TheBannerFollowsAdsDisabled) {
    AdFlow flow(false);
    EXPECT_TRUE(flow.network->banner().visible);
    EXPECT_EQ(flow.network->banner().place, engine::sdk::AdNetwork::BannerPlace::BottomCenter);
    // Disabling removes the banner rather than hiding it, and enabling creates it again. Both
    // happen inside the handler, as no frame runs in between.
    flow.service->OnAnyAdsDisabled(nullptr);
    EXPECT_FALSE(flow.network->banner().created);
    flow.service->OnAnyAdsDisabledRemoved(nullptr);
    EXPECT_TRUE(flow.network->banner().visible);
}

// The network's answers are never run on the thread they arrive on: without a dispatcher they are
// dropped, with one error, and no ad becomes ready.
TEST(AdFlowTest, WithoutADispatcherTheNetworksAnswersAreDroppedWithOneError) {
    // Added before the flow is built, because its constructor already runs frames in which the
    // network answers and the error could be logged. The inner scope ends the flow before the
    // appender is taken off the global registry, which later tests share.
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    {
        AdFlow flow(true, false);
        flow.Run(3.0);
        EXPECT_FALSE(flow.provider->IsInterstitialReady());
        EXPECT_FALSE(flow.provider->IsRewardedVideoReady());
    }
    engine::LogRegistry::Global().RemoveAppender(capture);
    int errors = 0;
    for (const engine::LogEntry& entry : capture->entries()) {
        errors += entry.level == engine::LogLevel::Error && entry.loggerName == "MaxAdProvider" ? 1 : 0;
    }
    // Many answers are dropped over the run, so a count of 1 shows that the report is not repeated
    // for each.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "No main-thread dispatcher; ad network answers"));
}

}  // namespace
