/*
 * Pins down how the application starts: when each readiness flag appears, which screens are
 * requested, what pausing runs, how the random services are seeded and which keys a first run
 * stores. The tests boot an AppHarness of their own and advance it by hand, so the frame numbers
 * are exact and change as soon as a start-up step gains or loses a frame. The last test boots
 * twice on one folder to follow the stored values from one run to the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/startup/AppController.hpp"
#include "engine/ecs/EcsException.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/ITimeProvider.hpp"
#include "tests/integration/AppHarness.hpp"

namespace {

// The first frame in which each readiness flag was seen set.
std::map<std::string, int> ReadinessFrames(AppHarness& harness, int frames) {
    // The lambdas read the contexts anew on each call, so polling them after a step gives the
    // current state of the flags.
    std::map<std::string, std::function<bool()>> flags = {
        {"ContinueWithGdprConsent", [&] { return harness.contexts().app().isContinueWithGdprConsent(); }},
        {"AllServicesInitialized", [&] { return harness.contexts().app().areAllServicesInitialized(); }},
        {"AllScenesPreloaded", [&] { return harness.contexts().app().areAllScenesPreloaded(); }},
        {"AppInitialized", [&] { return harness.contexts().app().isAppInitialized(); }},
        {"GameInitialized", [&] { return harness.contexts().app().isGameInitialized(); }},
    };
    std::map<std::string, int> seen;
    for (int i = 0; i < frames; ++i) {
        harness.Step();
        for (auto& [name, isSet] : flags) {
            // A flag already seen is not polled again, so it keeps its first frame even if it is
            // cleared later.
            if (!seen.count(name) && isSet())
                seen[name] = harness.frame();
        }
    }
    // A flag that was never set has no entry. Reading it with operator[] then yields 0, which
    // matches none of the expected frames.
    return seen;
}

std::vector<std::string> RequestedAssets(Contexts& contexts) {
    std::vector<std::string> assets;
    auto& group = contexts.game().GetGroup(GameMatcher::Asset());
    for (GameEntity* entity : group.GetEntities()) assets.push_back(entity->asset().Value);
    return assets;
}

}  // namespace

TEST(StartupTest, PlayerOutsideConsentCountriesReachesTheGameFrameByFrame) {
    AppHarness harness;
    harness.Boot();
    // Twelve frames leave five after the last expected one, so a flag that comes slightly late is
    // reported with its real frame instead of 0.
    auto frames = ReadinessFrames(harness, 12);
    // Frame 1 initializes the list, and the three analytics SDKs mark themselves pending; frame 2 ends
    // the one-frame wait of the scene root; frame 3 starts the preload, which takes three frames, and the
    // SDKs: attribution releases its marker at once, the social SDK and the dependency check answer in
    // frame 4, the remote fetch in frame 5; frame 6 sees the scene.
    EXPECT_EQ(frames["AllServicesInitialized"], 5);
    EXPECT_EQ(frames["ContinueWithGdprConsent"], 2);
    EXPECT_EQ(frames["AllScenesPreloaded"], 6);
    // The app flag appears in the same frame as the preloaded scenes, one after the services at 5,
    // and the game flag follows one frame later.
    EXPECT_EQ(frames["AppInitialized"], 6);
    EXPECT_EQ(frames["GameInitialized"], 7);
    EXPECT_TRUE(harness.contexts().game().isGameCanvas());
}

TEST(StartupTest, GameInitializedRequestsTheBarsAndTheMainMenuInOrder) {
    AppHarness harness;
    harness.Boot();
    ASSERT_EQ(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }), 7);
    std::vector<std::string> requests = RequestedAssets(harness.contexts());
    // Group order is not insertion order; compare by creation order instead.
    std::vector<std::pair<int, std::string>> byCreation;
    for (GameEntity* entity : harness.contexts().game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        byCreation.emplace_back(entity->creationIndex(), entity->asset().Value);
    }
    // Pairs compare by their first member, so the creation index decides the order and the name
    // would matter only between equal indices.
    std::sort(byCreation.begin(), byCreation.end());
    std::vector<std::string> ordered;
    for (auto& [index, name] : byCreation) ordered.push_back(name);
    // The whole list is compared, so an additional or missing request fails the test just like a
    // wrong order.
    EXPECT_EQ(ordered, (std::vector<std::string>{"GameUi", "BottomUi", "MainMenu"}));
}

TEST(StartupTest, PauseRunsExactlyOneExtraPassAndResumeNone) {
    AppHarness harness;
    harness.Boot();
    harness.Step(3);
    AppContext& app = harness.contexts().app();
    // A one-frame request is destroyed by the cleanup step of the next pass of the list.
    AppEntity* beforePause = app.CreateEntity();
    // The entity serves as a probe: as long as it is enabled, no pass has reached the cleanup step
    // since it was created.
    beforePause->AddTapticImpactFeedback(ImpactFeedback::Light);
    harness.app().Pause(true);
    EXPECT_TRUE(app.isAppPaused());
    // No step was made since the probe was created, so the pass that destroyed it was run by the
    // pause itself.
    EXPECT_FALSE(beforePause->isEnabled());

    AppEntity* beforeResume = app.CreateEntity();
    beforeResume->AddTapticImpactFeedback(ImpactFeedback::Light);
    harness.app().Pause(false);
    EXPECT_FALSE(app.isAppPaused());
    // The second probe outlives the resume and falls only to the ordinary step below, which shows
    // that resuming ran no pass of its own.
    EXPECT_TRUE(beforeResume->isEnabled());
    harness.Step();
    EXPECT_FALSE(beforeResume->isEnabled());
}

TEST(StartupTest, SeedsComeFromOneSourceInTheirOrder) {
    AppHarness harness;
    harness.Boot();
    harness.Step();
    // Rebuilds the chain of seeds by hand. The first number of the source goes to the engine, the
    // second seeds App and the third View, while Game is seeded with the first number drawn from
    // App. One more or one fewer draw shifts every seed after it.
    RandomService source(1234);
    source.Int();  // the engine's generator
    RandomService app(source.Int());
    RandomService view(source.Int());
    RandomService game(app.Int());
    // Both App generators have already given one number as the seed of Game, so this compares
    // their second draw; for View and Game it is the first. It holds only while the booted
    // application has drawn nothing else from them.
    EXPECT_EQ(RandomService::App->Int(1000000), app.Int(1000000));
    EXPECT_EQ(RandomService::View->Int(1000000), view.Int(1000000));
    EXPECT_EQ(RandomService::Game->Int(1000000), game.Int(1000000));
}

TEST(StartupTest, ThemesBecomeAppEntitiesAndASecondControllerFails) {
    AppHarness harness;
    harness.Boot();
    harness.Step();
    Contexts& contexts = harness.contexts();
    AppEntity* first = ContextsExtensions::GetEntityWithTheme(contexts.app(), "Default");
    AppEntity* second = ContextsExtensions::GetEntityWithTheme(contexts.app(), "Dark");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The lower creation index shows that the default theme became an entity before the dark one.
    EXPECT_LT(first->creationIndex(), second->creationIndex());

    const ConfigAssets& configs = harness.app().configs();
    try {
        // The contexts are those of the running harness and already hold its configs, so setting
        // the scene config a second time throws.
        AppController again(contexts, configs.SceneConfig.get(), configs.AppConfig.get(),
                            configs.GameConfig.get(), configs.ViewConfig.get(),
                            configs.ThemesConfig->ThemeConfigs(), configs.ServiceConfig.get(), nullptr,
                            nullptr, nullptr, nullptr, std::this_thread::get_id(), 1, 2, nullptr);
        FAIL() << "a second controller must not build";
    } catch (const engine::EcsException& error) {
        EXPECT_EQ(error.message(),
                  "Could not set SceneConfig!\nConfig already has an entity with SceneConfigComponent!");
    }
}

TEST(StartupTest, FirstRunLeavesTheDefaultKeysAndASecondRunReadsThem) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("rollway-startup-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder must start empty, or the first boot would not count as a first session.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        AppHarness harness(AppHarness::Options{dir});
        harness.Boot();
        harness.Step(30);
        EXPECT_TRUE(harness.contexts().app().isFirstSession());
    }
    {
        // Opened between the two runs in a block of its own, so the store is closed again before
        // the second harness uses the folder.
        engine::SqlitePreferenceStore store(dir);
        EXPECT_EQ(store.GetInt("Corvel.Vibration.Enabled", -1), 1);
        // The run that just ended was the first session, yet 0 is already stored: the value is
        // meant for the next start, which reads it below. The fallback of -1 tells a stored 0 from
        // a missing key.
        EXPECT_EQ(store.GetInt("Corvel.Session.FirstSession", -1), 0);
        EXPECT_EQ(store.GetString("Corvel.Theme.Id"), "Default");
        EXPECT_EQ(store.GetInt("Game.Currency", -1), 0);
        EXPECT_EQ(store.GetInt("Corvel.Ads.InterstitialsSeen", -1), 0);
        EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Advertising", -1), 0);
        EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Analytics", -1), 0);
        EXPECT_EQ(store.GetInt("Corvel.Gdpr.Consent.Age", -1), 0);
        EXPECT_TRUE(store.HasKey("Corvel.Localization.Language"));
        // Not every setting is written with its default: vibration is stored after an untouched
        // run, the mute key is not.
        EXPECT_FALSE(store.HasKey("Corvel.Audio.Muted"));
        // The first run stored 0, so a balance of 77 in the second run can only have been read
        // from this store.
        store.SetInt("Game.Currency", 77);
    }
    {
        AppHarness harness(AppHarness::Options{dir});
        harness.Boot();
        harness.Step(10);
        EXPECT_FALSE(harness.contexts().app().isFirstSession());
        EXPECT_EQ(harness.contexts().game().currency().Value, 77);
    }
    std::filesystem::remove_all(dir);
}
