/*
 * Checks how a set of services is installed behind the global accessors, which services stand in
 * for those left out, and what clearing or installing again does. A test passes a partly filled or
 * empty set with its contexts, then works through the accessors as game code would. Null objects
 * are judged by behaviour: a stopped clock, repeatable random numbers, ads that finish at once and
 * silent haptics.
 */
#include "services/installed/InstalledServices.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/scene/Time.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

namespace {

class InstalledServicesTest : public ::testing::Test {
protected:
    InstalledServicesTest() { contexts.config().SetGameConfig(&game); }
    // The body of a destructor runs before the members are destroyed, so the services are released
    // while the contexts and configuration they were given still exist.
    ~InstalledServicesTest() override { InstalledServices::Clear(); }

    // Counts the entities that listen for the application's initialization. An installed ad
    // service accounts for one of them, which makes the count a measure of how many ad services
    // are still attached.
    int AdListeners() {
        int count = 0;
        for (AppEntity* entity : contexts.app().GetEntities()) {
            count += entity->hasAnyAppInitializedListener() ? 1 : 0;
        }
        return count;
    }

    FakeGameConfig game;
    Contexts contexts;
};

TEST_F(InstalledServicesTest, AnEmptySetInstallsANullObjectBehindEveryAccessor) {
    auto capture = std::make_shared<engine::CapturingAppender>();
    // Attached before the install so that messages logged while the null objects are being set up
    // are captured as well.
    engine::LogRegistry::Global().AddAppender(capture);
    InstalledServices::Install(contexts, {});

    ASSERT_NE(LocaleService::Instance, nullptr);
    ASSERT_NE(TrackingService::Instance, nullptr);
    ASSERT_NE(AdService::Instance, nullptr);
    // Time stands still, with the engine's physics step.
    ASSERT_NE(TimeService::Instance, nullptr);
    // Two separate readings can only be relied on to be equal if the clock does not advance.
    EXPECT_EQ(TimeService::Instance->UtcNow(), TimeService::Instance->UtcNow());
    EXPECT_EQ(TimeService::Instance->DeltaTime(), 0.0f);
    EXPECT_EQ(TimeService::Instance->FixedDeltaTime(), engine::Time::kDefaultFixedDeltaTime);
    // Random numbers repeat from one run to the next.
    for (RandomService* random :
         {RandomService::App.get(), RandomService::View.get(), RandomService::Game.get()}) {
        ASSERT_NE(random, nullptr);
        // A fresh generator with the same seed has to give the same first number, for each of the
        // three accessors. The comparison holds only as long as nothing has drawn from the
        // installed ones before.
        RandomService seeded(InstalledServices::NullSeed);
        EXPECT_EQ(random->Int(), seeded.Int());
    }
    // No ad is ever there: an interstitial's caller goes on at once, a rewarded video fails.
    bool completed = false;
    // The callback must run before the call returns, since the flag is read on the very next line
    // without any frame in between.
    AdService::Instance->ShowInterstitial("continue", [&] { completed = true; });
    EXPECT_TRUE(completed);
    bool rewarded = false;
    bool failed = false;
    AdService::Instance->ShowRewardedVideo(
        "Hint", [&](bool) { rewarded = true; }, [&] { failed = true; });
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(failed);
    // An ad that fails at once must not leave the loading flag raised.
    EXPECT_FALSE(contexts.app().isAsyncLoading());
    // Nothing vibrates, and no missing device is complained about.
    ASSERT_NE(TapticFeedbackService::Instance, nullptr);
    TapticFeedbackService::Instance->Impact(ImpactFeedback::Heavy);
    TapticFeedbackService::Instance->Notification(NotificationFeedback::Success);
    TapticFeedbackService::Instance->Selection();
    // Detached before the entries are read, so the list no longer changes during the loop.
    engine::LogRegistry::Global().RemoveAppender(capture);
    for (const engine::LogEntry& entry : capture->entries()) {
        EXPECT_TRUE(entry.loggerName != "JavaObject" && entry.loggerName != "TapticFeedbackService")
            << entry.loggerName << ": " << entry.message;
    }

    InstalledServices::Clear();
    EXPECT_EQ(TapticFeedbackService::Instance, nullptr);
    EXPECT_EQ(LocaleService::Instance, nullptr);
    EXPECT_EQ(TrackingService::Instance, nullptr);
    EXPECT_EQ(AdService::Instance, nullptr);
    EXPECT_EQ(TimeService::Instance, nullptr);
    EXPECT_EQ(RandomService::App, nullptr);
    EXPECT_EQ(RandomService::View, nullptr);
    EXPECT_EQ(RandomService::Game, nullptr);
}

TEST_F(InstalledServicesTest, GivenServicesAreInstalledAsTheyAreAndTheRestAsNullObjects) {
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
    auto tracking = std::make_unique<TrackingService>(contexts, std::move(trackers));
    auto time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>());
    // The addresses are noted before ownership moves into the install; comparing them later proves
    // that the very same objects were installed, not copies or replacements.
    TrackingService* givenTracking = tracking.get();
    TimeService* givenTime = time.get();

    InstalledServices::Install(contexts, {.time = std::move(time), .tracking = std::move(tracking)});

    EXPECT_EQ(TrackingService::Instance.get(), givenTracking);
    EXPECT_EQ(TimeService::Instance.get(), givenTime);
    // No ad service was given, so a null object has to fill the gap next to the two given
    // services.
    EXPECT_NE(AdService::Instance, nullptr);
    // The call goes through the accessor to the recording tracker, whose entry starts with the
    // name "t" it was given above.
    TrackingService::Instance->TrackLevelComplete(3);
    EXPECT_EQ(journal, std::vector<std::string>{"t.TrackLevelComplete(3)"});
}

// The services an install replaces are gone, so two ad services never answer the same event.
TEST_F(InstalledServicesTest, InstallingAgainReplacesTheServicesBeforeIt) {
    InstalledServices::Install(contexts, {});
    EXPECT_EQ(AdListeners(), 1);

    // The new service may take the old one's address, so the listeners are what tell them apart.
    InstalledServices::Install(contexts, {});

    EXPECT_NE(AdService::Instance, nullptr);
    // A count of 2 would mean that the replaced ad service had left its listener behind and that
    // both would answer the same event.
    EXPECT_EQ(AdListeners(), 1);
}

}  // namespace
