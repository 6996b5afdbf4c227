/*
 * Drives the session systems frame by frame and checks what reaches the trackers when a session
 * starts, ends, resumes or runs under another application identifier. Tests set flags on the app
 * context or move the fake clocks, run a frame so that the systems notice, and then read the
 * shared journal that the recording tracker writes to. The wall clock and the monotonic clock can
 * be moved apart, which shows which of them a reported duration depends on. App rating is tested
 * over the same fixture but is called directly, without a frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/config/IAppConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/session/AppRating.hpp"
#include "services/session/SessionFeature.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"

namespace {

using namespace std::chrono_literals;

class FakeAppConfig : public IAppConfig {
public:
    int TargetFrameRate() const override { return 60; }
    const std::string& LoggingHost() const override { return _host; }
    int LoggingPort() const override { return 0; }
    const std::string& AppId() const override { return _appId; }
    void AppId(std::string value) override { _appId = std::move(value); }

private:
    std::string _host;
    std::string _appId = "com.dovrin.rollway";
};

// The session systems over a hand-moved clock, a recording tracker and a scripted platform.
class SessionSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new in-memory store for each test means no earlier session is remembered, so the app
        // begins in its first session.
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Platform::Use(&_platform);
        auto provider = std::make_unique<FakeTimeProvider>();
        // The provider is about to move into the TimeService; this raw pointer lets tests keep
        // moving the clocks and is valid until the services are cleared.
        _time = provider.get();
        _time->utcNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + 10h;
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("t", _journal));
        InstalledServices::Install(
            _contexts, {.time = std::make_unique<TimeService>(std::move(provider)),
                        .tracking = std::make_unique<TrackingService>(_contexts, std::move(trackers))});
        _contexts.config().SetAppConfig(&_appConfig);
        _systems = std::make_unique<SessionFeature>(_contexts);
        _systems->Initialize();
    }
    void TearDown() override {
        // The systems are torn down while the services are still installed, and the global
        // platform pointer is reset before the _platform member it refers to is destroyed.
        _systems->TearDown();
        InstalledServices::Clear();
        engine::Platform::Use(nullptr);
        engine::Preferences::Use(nullptr);
    }

    void Frame() {
        _systems->Execute();
        _systems->Cleanup();
    }
    // Moves both clocks by the same span, as real play does.
    void Play(double seconds) {
        _time->realtime += seconds;
        // The cast drops any fraction finer than one tick of the system clock.
        _time->utcNow += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
    std::vector<std::string> Sessions() const {
        std::vector<std::string> calls;
        for (const std::string& line : _journal) {
            // Keeps only the session and bundle lines, so other tracker calls do not upset the
            // exact comparisons.
            if (line.find("Session") != std::string::npos || line.find("Bundle") != std::string::npos) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    Contexts _contexts;
    engine::FakePlatform _platform;
    FakeAppConfig _appConfig;
    FakeTimeProvider* _time = nullptr;
    std::vector<std::string> _journal;
    std::unique_ptr<SessionFeature> _systems;
};

TEST_F(SessionSystemsTest, FirstSessionStartsWhenServicesAreReadyAndEndsWithItsWholeSeconds) {
    EXPECT_TRUE(_contexts.app().isFirstSession());
    Frame();
    // The key is written in the very first frame, even though the session itself has to wait for
    // the services.
    EXPECT_TRUE(engine::Preferences::Current().HasKey("Corvel.Session.FirstSession"));
    EXPECT_FALSE(_contexts.app().hasSessionStart());  // nothing before every service is ready

    _contexts.app().areAllServicesInitialized(true);
    Frame();
    ASSERT_TRUE(_contexts.app().hasSessionStart());
    EXPECT_EQ(_contexts.app().sessionStart().Value, _time->utcNow);

    Play(95.7);
    _contexts.app().isAppPaused(true);
    // The pause needs a frame of its own; raising and lowering the flag between two frames would
    // leave the systems nothing to see.
    Frame();
    _contexts.app().isAppPaused(false);
    Frame();
    EXPECT_FALSE(_contexts.app().isFirstSession());
    EXPECT_EQ(_contexts.app().sessionStart().Value, _time->utcNow);
    // 95.7 s is reported as 95: the fraction is cut off, not rounded up to 96.
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"t.TrackSessionStart()", "t.TrackSessionEnd(95)",
                                                    "t.TrackSessionStart()"}));
}

TEST_F(SessionSystemsTest, WallClockJumpsNeverBendTheReportedDuration) {
    _contexts.app().areAllServicesInitialized(true);
    Frame();
    // Someone sets the clock back a day, then forward a week, while 30 s of play pass.
    _time->utcNow -= 24h;
    Play(10.0);
    _time->utcNow += 24h * 7;
    Play(20.4);
    _contexts.app().isAppPaused(true);
    Frame();
    // Play adds 10.0 + 20.4 = 30.4 s to the monotonic clock, which gives 30, while the wall clock
    // has moved by about six days.
    EXPECT_EQ(Sessions().back(), "t.TrackSessionEnd(30)");
}

TEST_F(SessionSystemsTest, PausesWhileAnAdShowsAreNoSessions) {
    _contexts.app().areAllServicesInitialized(true);
    Frame();
    _contexts.app().isShowingAd(true);
    _contexts.app().isAppPaused(true);
    Frame();
    _contexts.app().isAppPaused(false);
    Frame();
    _contexts.app().isShowingAd(false);
    // Neither the pause nor the resume leaves a line, so the session that began before the ad
    // simply goes on and still counts as the first.
    EXPECT_EQ(Sessions(), std::vector<std::string>{"t.TrackSessionStart()"});
    EXPECT_TRUE(_contexts.app().isFirstSession());
}

TEST_F(SessionSystemsTest, AnotherInstalledIdentifierIsReportedAtStartAndEveryResume) {
    // Set after Initialize has run and still detected, so the identifier must be read when a
    // session starts and not remembered from initialization.
    _platform.identifier("com.example.copy");
    _contexts.app().areAllServicesInitialized(true);
    Frame();
    _contexts.app().isAppPaused(true);
    Frame();
    _contexts.app().isAppPaused(false);
    Frame();
    // No clock moves in this test, hence the duration of 0; each mismatch line comes after the
    // start it belongs to.
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"t.TrackSessionStart()", "t.TrackBundleMismatch()",
                                                    "t.TrackSessionEnd(0)", "t.TrackSessionStart()",
                                                    "t.TrackBundleMismatch()"}));
}

TEST_F(SessionSystemsTest, RatingReportsOpensTheStorePageAndRemembers) {
    AppRating::Rate(_contexts);
    EXPECT_TRUE(_contexts.app().isAppRated());
    EXPECT_EQ(_journal.back(), "t.TrackRate()");
    ASSERT_FALSE(_platform.openedUrls().empty());
    EXPECT_EQ(_platform.openedUrls().back(), "market://details?id=com.dovrin.rollway");
}

}  // namespace
