/*
 * Runs seven user-data systems together through a first launch on an empty preference store.
 * Initialize fills the contexts with the defaults, taking the language from the platform, and a
 * single Execute then stores part of them. The contexts are checked between the two calls and the
 * store after them.
 */
#include "services/userdata/UserDataSystem.hpp"

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/AdsDisabledUserDataSystem.hpp"
#include "services/userdata/AppRatingUserDataSystem.hpp"
#include "services/userdata/InterstitialsSeenUserDataSystem.hpp"
#include "services/userdata/LanguageUserDataSystem.hpp"
#include "services/userdata/MutedUserDataSystem.hpp"
#include "services/userdata/SessionUserDataSystem.hpp"
#include "services/userdata/VibrationUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

// The application's user-data systems in their list order, on a device that never ran the game.
TEST(UserDataSystemTest, FirstLaunchStartsFromTheDefaultsAndStoresOnlyWhatMustExist) {
    CountingPreferenceStore& store = CountingPreferenceStore::Install();
    engine::FakePlatform platform;
    // With no stored language the system falls back on the device's, so this must be set before
    // Initialize.
    platform.systemLanguage("Polish");
    Contexts contexts;
    engine::Systems systems;
    systems.Emplace<LanguageUserDataSystem>(contexts, platform);
    systems.Emplace<AppRatingUserDataSystem>(contexts);
    systems.Emplace<AdsDisabledUserDataSystem>(contexts);
    systems.Emplace<InterstitialsSeenUserDataSystem>(contexts);
    systems.Emplace<VibrationUserDataSystem>(contexts);
    systems.Emplace<SessionUserDataSystem>(contexts);
    systems.Emplace<MutedUserDataSystem>(contexts);

    systems.Initialize();

    // Nothing has been executed yet, so these are the values as loaded, not the result of a write.
    EXPECT_EQ(contexts.app().language().Value, "Polish");
    EXPECT_FALSE(contexts.app().isAppRated());
    EXPECT_FALSE(contexts.app().areAdsDisabled());
    EXPECT_EQ(contexts.app().interstitialsSeen().Value, 0);
    EXPECT_TRUE(contexts.app().isVibrationEnabled());
    EXPECT_TRUE(contexts.app().isFirstSession());
    EXPECT_FALSE(contexts.audio().isMuted());

    systems.Execute();

    EXPECT_EQ(store.GetString("Corvel.Localization.Language"), "Polish");
    // A number is stored even when it is zero; the fallback of -1 would reveal a missing key.
    EXPECT_EQ(store.GetInt("Corvel.Ads.InterstitialsSeen", -1), 0);
    EXPECT_EQ(store.GetInt("Corvel.Vibration.Enabled", -1), 1);
    EXPECT_TRUE(store.HasKey("Corvel.Session.FirstSession"));
    // These three flags start false, and an unchanged false flag leaves no key behind. Vibration
    // starts true and is therefore stored.
    EXPECT_FALSE(store.HasKey("Corvel.Audio.Muted"));
    EXPECT_FALSE(store.HasKey("Corvel.AppRating.IsAppRated"));
    EXPECT_FALSE(store.HasKey("Corvel.Ads.AreAdsDisabled"));
}

}  // namespace
