/*
 * Checks the ad service's own decisions: when an interstitial may be shown, what happens to
 * refused requests, and how answers reach the caller. The provider is a fake that records its
 * calls and keeps the pending callbacks, so a test decides when and how an ad ends by invoking
 * them. Time moves only when a test advances it. Tests set the game configuration and context
 * flags first, then call Initialize, which starts the pacing clock, and then make requests. The
 * last tests replace or remove the dispatcher to check that answers go through it.
 */
#include "services/ads/AdService.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/time/TimeService.hpp"
#include "tests/model/app/InlineMainThreadDispatcher.hpp"
#include "tests/services/ads/FakeAdProvider.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

namespace {

using namespace std::chrono_literals;

// The ad service over a fake provider, a hand-moved clock, a game configuration set per test and a
// dispatcher that delivers the provider's answers at once.
class AdServiceFixture {
public:
    // Sets everything up but does not start the pacing clock, so a test can still change the
    // configuration, the session flag or the dispatcher before calling Initialize.
    explicit AdServiceFixture(bool firstSession) {
        auto provider = std::make_unique<FakeTimeProvider>();
        // The plain pointer is kept before ownership moves to the service, so that tests can go on
        // moving the clock. The fake provider below is handled the same way.
        time = provider.get();
        time->utcNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27};
        contexts.config().SetGameConfig(&game);
        contexts.app().SetMainThreadDispatcher(&dispatcher);
        auto ads = std::make_unique<FakeAdProvider>();
        this->ads = ads.get();
        InstalledServices::Install(contexts, {.time = std::make_unique<TimeService>(std::move(provider)),
                                              .ads = std::make_unique<AdService>(contexts, std::move(ads))});
        service = AdService::Instance.get();
        contexts.app().isFirstSession(firstSession);
    }
    ~AdServiceFixture() { InstalledServices::Clear(); }

    void Initialize() { service->OnAnyAppInitialized(nullptr); }
    void Advance(std::chrono::seconds s) { time->utcNow += s; }
    // Asks for an interstitial; true when the provider was asked to show one (which then closes).
    bool Request() {
        bool completed = false;
        const std::size_t before = ads->calls.size();
        service->ShowInterstitial("continue", [&] { completed = true; });
        // Comparing the size as well as the last entry matters: after a show, the last entry would
        // still be that old call if the next request were turned down.
        const bool shown = ads->calls.size() > before && ads->calls.back() == "ShowInterstitial continue";
        if (shown) {
            // While the ad is up the caller must not have been called back and the overlay must be
            // on. The fake's stored callback then ends the ad, and the inline dispatcher delivers
            // that before the next line.
            EXPECT_FALSE(completed);
            EXPECT_TRUE(contexts.app().isAsyncLoading());
            ads->pendingInterstitial(true);
        }
        // Holds on both paths: a request that is turned down completes inside ShowInterstitial, a
        // shown one when its ad closes.
        EXPECT_TRUE(completed);
        EXPECT_FALSE(contexts.app().isAsyncLoading());
        return shown;
    }

    Contexts contexts;
    FakeGameConfig game;
    InlineMainThreadDispatcher dispatcher;
    FakeTimeProvider* time = nullptr;
    FakeAdProvider* ads = nullptr;
    AdService* service = nullptr;
};

struct Request {
    // The gaps add up: {119, false}, {1, true} means requests at 119 s and 120 s.
    int afterSeconds;  // since the previous request (or since AppInitialized)
    bool shown;
};

struct PacingCase {
    const char* name;
    int firstAdFreeSeconds;
    int adFreeSeconds;
    // The cases that test time alone use 99, which is more than their requests could ever reach,
    // so skips cannot cause a show.
    int adFreeSkips;
    bool firstSession;
    // Empty means that no current level is set in the contexts at all, which is different from
    // level 0.
    std::optional<int> currentLevel;
    std::vector<Request> requests;
};

class AdPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(AdPacingTest, ShowsOnlyWhenTimeOrSkipsAllow) {
    const PacingCase& c = GetParam();
    AdServiceFixture f(c.firstSession);
    f.game.firstAdFreeSeconds = c.firstAdFreeSeconds;
    f.game.adFreeSeconds = c.adFreeSeconds;
    f.game.adFreeSkips = c.adFreeSkips;
    // Fixed for all cases, so level 3 is still held back and level 4 is the first to be paced.
    f.game.ratePopupLevelStart = 3;
    if (c.currentLevel) {
        f.contexts.game().SetCurrentLevel(*c.currentLevel);
    }
    f.Initialize();
    for (std::size_t i = 0; i < c.requests.size(); ++i) {
        f.Advance(std::chrono::seconds(c.requests[i].afterSeconds));
        EXPECT_EQ(f.Request(), c.requests[i].shown) << "request " << i;
    }
}

// In the first case the clock starts 120 - 60 = 60 s ahead, so 119 s counts as 59 and is refused,
// while 120 s counts as 60 and shows; the limit itself is enough. A show restarts the clock, so 59
// s later is refused again. With two skips needed, the count goes 0, 1, 2, the third request shows
// and resets it, and the fourth is refused. At level 3 with one skip needed, the second request
// would show if the first had been counted.
INSTANTIATE_TEST_SUITE_P(
    Pacing, AdPacingTest,
    ::testing::Values(
        // The first session waits FirstAdFreeSeconds: the clock starts 60 s in the future.
        PacingCase{"FirstSessionWaitsTheLongerFreeTime", 120, 60, 99, true, 5, {{119, false}, {1, true}}},
        PacingCase{"FirstSessionShorterThanAdFreeHasNoOffset", 30, 60, 99, true, 5, {{59, false}, {1, true}}},
        PacingCase{
            "LaterSessionsWaitAdFreeSeconds", 120, 60, 99, false, 5, {{59, false}, {1, true}, {59, false}}},
        // Each request turned down by time counts one skip; enough skips show one early.
        PacingCase{"SkipsShowOneEarly", 0, 600, 2, false, 5, {{1, false}, {1, false}, {1, true}, {1, false}}},
        PacingCase{"NoSkipsNeededShowsEveryTime", 0, 600, 0, false, 5, {{0, true}, {0, true}}},
        // Levels up to RatePopupLevelStart never show and never count a skip.
        PacingCase{"LevelGateCountsNoSkip", 0, 600, 1, false, 3, {{1, false}, {1, false}, {1, false}}},
        PacingCase{"PastTheLevelGatePacingApplies", 0, 600, 1, false, 4, {{1, false}, {1, true}}},
        PacingCase{"WithoutALevelTheGatePasses", 0, 60, 99, false, std::nullopt, {{60, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdServiceTest, SkipLogShowsTheCountBeforeItGrowsAndRemoteValuesApplyAtOnce) {
    AdServiceFixture f(false);
    f.game.adFreeSeconds = 600;
    f.game.adFreeSkips = 5;
    f.Initialize();
    // Both requests are refused, since 0 and 1 are below 5, and each adds one. With the limit
    // lowered to 2 the stored count of 2 is enough, so the limit is read at each request. The show
    // sets the count back to 0.
    EXPECT_FALSE(f.Request());
    EXPECT_FALSE(f.Request());
    EXPECT_EQ(f.contexts.app().skippedInterstitial().Value, 2);
    // Remote configuration lowered the skips: the next request shows.
    f.game.adFreeSkips = 2;
    EXPECT_TRUE(f.Request());
    EXPECT_EQ(f.contexts.app().skippedInterstitial().Value, 0);
}

TEST(AdServiceTest, DisabledAdsCompleteAtOnceAndKeepRewardedVideos) {
    AdServiceFixture f(false);
    // With no skips needed, pacing would let every request through, so the refusal below can only
    // come from the disabled flag.
    f.game.adFreeSkips = 0;
    f.contexts.app().areAdsDisabled(true);
    f.Initialize();
    EXPECT_EQ(f.ads->calls, std::vector<std::string>{});  // no banner while ads are disabled
    EXPECT_FALSE(f.Request());
    bool rewarded = false;
    f.service->ShowRewardedVideo(
        "Hint", [&](bool success) { rewarded = success; }, nullptr);
    // Tests that a callback is stored, which means that the rewarded request reached the provider
    // although ads are disabled.
    ASSERT_TRUE(f.ads->pendingReward);
    f.ads->pendingReward(true);
    EXPECT_TRUE(rewarded);
}

// Half of 45 s is 22 in whole seconds. A last interstitial 100 s ago is moved to 22 s ago, leaving
// 45 - 22 = 23 s free of ads; one 20 s ago is already closer and stays. The reward can thus
// lengthen the wait but not shorten it.
TEST(AdServiceTest, EarnedRewardMovesTheClockToHalfTheFreeTimeAwayAtMost) {
    for (const auto& [since, expectedAgo] :
         std::vector<std::pair<int, int>>{{100, 22}, {20, 20}}) {  // AdFreeSeconds 45: half is 22
        AdServiceFixture f(false);
        f.game.adFreeSeconds = 45;
        f.Initialize();
        f.Advance(std::chrono::seconds(since));
        f.service->ShowRewardedVideo("Hint", nullptr, nullptr);
        f.ads->pendingReward(true);
        const auto ago = f.time->utcNow - f.contexts.app().lastInterstitial().Value;
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(ago).count(), expectedAgo) << since;
    }
}

TEST(AdServiceTest, ASecondRequestDuringAFlowIsRefusedThroughItsOwnCallback) {
    AdServiceFixture f(false);
    // Lets the first interstitial through at once and keeps pacing from being the reason for the
    // later refusals.
    f.game.adFreeSkips = 0;
    f.Initialize();
    int firstDone = 0;
    int secondDone = 0;
    int rewardFailed = 0;
    f.service->ShowInterstitial("continue", [&] { ++firstDone; });
    f.service->ShowInterstitial("Level Fail", [&] { ++secondDone; });
    f.service->ShowRewardedVideo("SkipLevel", nullptr, [&] { ++rewardFailed; });
    // A refused interstitial reports completion and a refused rewarded video reports failure, both
    // before the call returns. The first callback must stay untouched until its own ad is
    // answered.
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(rewardFailed, 1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_TRUE(f.contexts.app().isAsyncLoading());  // the first ad's overlay stays up
    f.ads->pendingInterstitial(true);
    EXPECT_EQ(firstDone, 1);
    EXPECT_FALSE(f.contexts.app().isAsyncLoading());
}

TEST(AdServiceTest, ARequestBeforeThePacingClockStartsCompletesAtOnce) {
    AdServiceFixture f(false);
    // Initialize is left out on purpose here. Without the clock, even a setting that needs no
    // skips shows nothing, and the request does not create a skip counter either.
    f.game.adFreeSkips = 0;
    bool completed = false;
    f.service->ShowInterstitial("cheat", [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(f.contexts.app().hasSkippedInterstitial());
    EXPECT_FALSE(f.contexts.app().isAsyncLoading());
}

TEST(AdServiceTest, NoRewardedVideoOpensTheNoAdsPopupWithoutOverlay) {
    AdServiceFixture f(false);
    f.ads->rewardedReady = false;
    f.Initialize();
    // Without a game canvas the request is refused with a line that names the popup.
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    bool failed = false;
    f.service->ShowRewardedVideo("Hint", nullptr, [&] { failed = true; });
    engine::LogRegistry::Global().RemoveAppender(capture);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(f.contexts.app().isAsyncLoading());
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "NoAdsPopup was not requested"));
}

// An answer run on the caller's thread could reach the entity model from an SDK thread.
TEST(AdServiceTest, WithoutADispatcherAnswersAreDroppedAndReportedOnce) {
    AdServiceFixture f(false);
    // Done before Initialize so that the service has no dispatcher from the start.
    f.contexts.app().RemoveMainThreadDispatcher();
    f.Initialize();
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    int answers = 0;
    f.service->ShowRewardedVideo(
        "Hint", [&](bool) { ++answers; }, [&] { ++answers; });
    // Two different answers are sent for one request. Neither may reach a callback, and together
    // they may log only one error.
    f.ads->pendingReward(true);
    f.ads->pendingRewardFailed();
    engine::LogRegistry::Global().RemoveAppender(capture);
    EXPECT_EQ(answers, 0);
    int errors = 0;
    for (const engine::LogEntry& entry : capture->entries()) {
        errors += entry.level == engine::LogLevel::Error && entry.loggerName == "AdService" ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "No main-thread dispatcher"));
}

TEST(AdServiceTest, AnAnswerFromAnotherThreadWaitsForTheMainThreadQueue) {
    AdServiceFixture f(false);
    // Treats the current thread as the main one, so an answer from any other thread has to wait in
    // the queue.
    MainThreadDispatcher queue(std::this_thread::get_id());
    f.contexts.app().ReplaceMainThreadDispatcher(&queue);
    f.Initialize();
    bool rewarded = false;
    f.service->ShowRewardedVideo(
        "Hint", [&](bool success) { rewarded = success; }, nullptr);
    std::thread sdk([&] { f.ads->pendingReward(true); });
    // Joining first makes sure that the answer has been given before the checks and that the flag
    // is not read while the other thread could write it. The reward is still false and the overlay
    // still on, because nothing has drained the queue yet.
    sdk.join();
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(f.contexts.app().isAsyncLoading());
    queue.RunQueue();
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(f.contexts.app().isAsyncLoading());
}

}  // namespace
