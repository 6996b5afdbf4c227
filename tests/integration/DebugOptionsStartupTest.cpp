/*
 * Checks that the debug actions have their effect, both in the running game and at the next
 * launch. The launch tests run two applications one after the other on the same data folder, so
 * whatever the second one shows must have come through the stored data. The ads test stays within
 * one application and plays two levels to their end, with the ads switched off and then on again.
 * Popups, level state and ads are observed through the contexts and the ad network.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "services/debug/DebugOptions.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "services/userdata/SavegameService.hpp"
#include "tests/integration/AppHarness.hpp"
#include "tests/integration/LevelPlay.hpp"

namespace {

// The process id and the case name keep parallel runs apart; older content is removed, so the
// first application finds no saved data.
std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rollway-debug-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// True from the moment an entity with the asset exists, with no need for a finished view.
bool Requested(Contexts& contexts, const std::string& asset) {
    for (GameEntity* entity : contexts.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == asset) {
            return true;
        }
    }
    return false;
}

// A null action is the control case, which shows what plain progress leaves behind. adsDisabled is
// expected in the first run as well as in the next. When consentAsked is set, the second launch
// stops at the popup, so level, coins and firstSession are not looked at.
struct LaunchCase {
    const char* name;
    void (*action)();
    // What the next launch shows.
    int level;
    int coins;
    bool firstSession;
    bool adsDisabled;
    bool consentAsked;
};

class NextLaunchTest : public ::testing::TestWithParam<LaunchCase> {};

// A first run makes progress (level 4, 120 coins, its session marked), runs the action and ends; a
// second application on the same data folder shows what the action left for it.
TEST_P(NextLaunchTest, ActionOfOneRunShowsAtTheNextLaunch) {
    const LaunchCase& c = GetParam();
    const std::filesystem::path folder = FreshFolder(c.name);
    {
        // Only the data folder is given, so country and seed keep their defaults and the player is
        // in the US. The end of the block ends this application before the second one opens the
        // folder.
        AppHarness first(AppHarness::Options{folder});
        first.Boot();
        ASSERT_NE(first.StepUntil([&] { return first.contexts().app().isGameInitialized(); }), -1);
        SavegameService::HighestLevel(4);
        GameContextCurrencyExtensions::CollectCurrency(first.contexts().game(), 120);
        // The coins must be in the preferences before the action runs, or deleting them would
        // prove nothing; the assertions below make sure of that.
        first.Step(2);
        engine::IPreferenceStore& store = engine::Preferences::Current();
        ASSERT_EQ(store.GetInt(PreferenceKeys::Currency, -1), 120);
        ASSERT_TRUE(store.HasKey(PreferenceKeys::FirstSession));
        if (c.action != nullptr) {
            c.action();
        }
        // Gives the running game two frames in which it could react to the action, before its own
        // state is checked.
        first.Step(2);
        // Whatever was stored, the running game plays on with what it has.
        EXPECT_EQ(first.contexts().game().currency().Value, 120);
        EXPECT_EQ(first.contexts().app().areAdsDisabled(), c.adsDisabled);
    }

    AppHarness second(AppHarness::Options{folder});
    second.Boot();
    AppContext& app = second.contexts().app();
    if (c.consentAsked) {
        // The popup has to be requested within 30 frames, half a second of clock time.
        ASSERT_NE(second.StepUntil([&] { return Requested(second.contexts(), "GdprPopup"); }, 30), -1);
        EXPECT_TRUE(app.isUserAffectedByGdpr()) << "a US player under the consent rules";
        EXPECT_FALSE(app.isGameInitialized()) << "the game waits for the answer";
    } else {
        ASSERT_NE(second.StepUntil([&] { return app.isGameInitialized(); }), -1);
        EXPECT_FALSE(Requested(second.contexts(), "GdprPopup"));
        EXPECT_EQ(app.isFirstSession(), c.firstSession);
        EXPECT_EQ(app.areAdsDisabled(), c.adsDisabled);
        // Starts the round by setting the flag directly, without going through the menu. The level
        // that then loads shows which progress the second launch has read.
        second.contexts().gameState().isStartRound(true);
        ASSERT_NE(second.StepUntil([&] { return levelplay::LevelReady(second.contexts(), c.level); }, 900),
                  -1)
            << "the round starts at level index " << c.level;
        GameContext& game = second.contexts().game();
        // A game without a currency component counts as having no coins, so the access is guarded;
        // this matters for the case where the user data was deleted.
        EXPECT_EQ(game.hasCurrency() ? game.currency().Value : 0, c.coins);
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, NextLaunchTest,
    ::testing::Values(LaunchCase{"NoAction", nullptr, 4, 120, false, false, false},
                      LaunchCase{"DeleteUserData", &DebugOptions::DeleteUserData, 0, 0, true, false, false},
                      LaunchCase{"DisableAds", &DebugOptions::DisableAds, 4, 120, false, true, false},
                      LaunchCase{"ForceGdprPopup", &DebugOptions::ForceGdprPopup, 4, 120, false, false,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextLaunchTest, RemovedConsentOverrideAsksNobodyAtTheLaunchAfter) {
    const std::filesystem::path folder = FreshFolder("remove-force");
    {
        AppHarness first(AppHarness::Options{folder});
        first.Boot();
        first.Step();
        // Set and removed within the same run, so the next launch must behave as if the override
        // had never been there: the US player is not affected and the game starts without asking.
        DebugOptions::ForceGdprPopup();
        DebugOptions::RemoveForceGdprPopup();
    }
    AppHarness second(AppHarness::Options{folder});
    second.Boot();
    ASSERT_NE(second.StepUntil([&] { return second.contexts().app().isGameInitialized(); }), -1);
    EXPECT_FALSE(second.contexts().app().isUserAffectedByGdpr());
    EXPECT_FALSE(Requested(second.contexts(), "GdprPopup"));
    std::filesystem::remove_all(folder);
}

// Levels past the ad-free start, with the pacing clock set back so that every level end is due an
// interstitial: only the ads switch decides.
class AdsSwitchTest : public ::testing::Test {
protected:
    GameContext& game() { return harness.contexts().game(); }

    // Moves the recorded time of the last interstitial back by an hour instead of stepping the
    // clock through it. It needs that record to exist already, as its value is read first.
    void MakeInterstitialDue() {
        AppContext& app = harness.contexts().app();
        app.ReplaceLastInterstitial(app.lastInterstitial().Value - std::chrono::hours(1));
    }

    // Wins the level and continues from its popup; true when an interstitial showed before the next
    // level started.
    bool EndLevelShowedInterstitial(int level) {
        const std::vector<std::string>& levels = harness.app().configs().GameConfig->Levels();
        EXPECT_NE(harness.StepUntil([&] { return levelplay::LevelReady(harness.contexts(), level); }, 900),
                  -1);
        // The level is an index into the configured list, which gives the name whose solution is
        // played; at() throws for an index beyond the list.
        levelplay::Solve(harness, levels.at(static_cast<std::size_t>(level)));
        LevelCompletePopupView* popup = nullptr;
        EXPECT_NE(harness.StepUntil([&] {
            popup = levelplay::ShownPopup<LevelCompletePopupView>(harness.contexts(),
                                                                  LevelCompletePopupView::AssetName);
            return popup != nullptr;
        }),
                  -1);
        // EXPECT_NE does not stop the function, so without this return a missing popup would be
        // dereferenced below.
        if (popup == nullptr) {
            return false;
        }
        harness.Step(60);
        // Done right before the click, so the pacing cannot be what holds an interstitial back
        // when the player continues.
        MakeInterstitialDue();
        levelplay::Click(popup->ContinueButton);
        bool interstitial = false;
        EXPECT_NE(harness.StepUntil(
                      [&] {
                          // The predicate does work in every frame. It first notes whether an
                          // interstitial is showing and only then closes the ad; the other way
                          // round the show would be missed. The |= keeps an earlier sighting while
                          // later frames show nothing. The wait ends when the next index is
                          // current: for level 12 that is 13.
                          const auto& showing = engine::sdk::AdNetwork::Current().showing();
                          interstitial |= showing && showing->kind == engine::sdk::AdKind::Interstitial;
                          levelplay::CloseShownAd();
                          return game().hasCurrentLevel() && game().currentLevel().Value == level + 1;
                      },
                      3600),
                  -1)
            << "level index " << level;
        return interstitial;
    }

    AppHarness harness;
};

TEST_F(AdsSwitchTest, DisabledAdsShowNoInterstitialAtALevelEndAndEnablingBringsItBack) {
    harness.Boot();
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }), -1);
    // One past the configured level, and stored before the round starts so that the round begins
    // there. If the configuration said 10, the first round would be played at index 11 and the
    // second at 12.
    const int start = harness.app().configs().GameConfig->RatePopupLevelStart() + 1;
    SavegameService::HighestLevel(start);
    harness.contexts().gameState().isStartRound(true);
    // Loaded ads, so that nothing but the switch keeps one back.
    harness.Step(120);

    // Switched while the game is running: the very next level end has to respect it, without a new
    // launch.
    DebugOptions::DisableAds();
    EXPECT_FALSE(EndLevelShowedInterstitial(start));
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::AdsDisabled, 0), 1);

    DebugOptions::EnableAds();
    // The first call returned with the following level current, so this one continues at start +
    // 1. The setup is otherwise the same, which leaves the switch as the difference between the
    // two results.
    EXPECT_TRUE(EndLevelShowedInterstitial(start + 1));
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::AdsDisabled, 0), 0);
}

}  // namespace
