/*
 * Tests the user-data systems that keep a boolean in the preference store: what they load, what
 * they write and how often. A table gives the key, the default and the accessors of each flag
 * system, so the same three tests run against all of them. Initialize loads the store into the
 * contexts and Execute writes changes back, and the tests rely on that order. A separate test
 * follows the first-session flag over two launches that share one store.
 */
#include "services/userdata/FlagUserDataSystem.hpp"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/AdsDisabledUserDataSystem.hpp"
#include "services/userdata/AppRatingUserDataSystem.hpp"
#include "services/userdata/MutedUserDataSystem.hpp"
#include "services/userdata/SessionUserDataSystem.hpp"
#include "services/userdata/VibrationUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

// The functions hide which system and which context a flag belongs to; defaultValue is what the
// flag must read after Initialize on an empty store.
struct FlagSystemCase {
    std::string name;
    std::string key;
    bool defaultValue;
    std::function<void(engine::Systems&, Contexts&)> add;
    std::function<bool(Contexts&)> get;
    std::function<void(Contexts&, bool)> set;
};

// Turns a system type into a plain function, so that it fits the add member of the table.
template <class TSystem>
void Add(engine::Systems& systems, Contexts& contexts) {
    systems.Emplace<TSystem>(contexts);
}

class FlagUserDataSystemTest : public ::testing::TestWithParam<FlagSystemCase> {
protected:
    // Only adds the system. Each test calls Initialize itself, which lets it put a value into the
    // store first.
    void SetUp() override { GetParam().add(_systems, _contexts); }

    void Initialize() { _systems.Initialize(); }
    void Execute() { _systems.Execute(); }
    bool flag() { return GetParam().get(_contexts); }
    void flag(bool value) { GetParam().set(_contexts, value); }
    // An absent key gives -1, which keeps it apart from a stored false, which is 0.
    int stored() const { return _store.GetInt(GetParam().key, -1); }

    // Installed anew for each test and before the systems exist, so no key or write count carries
    // over from another test.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    engine::Systems _systems;
};

TEST_P(FlagUserDataSystemTest, LoadsTheStoredFlagAndWritesEveryChange) {
    _store.SetInt(GetParam().key, 1);
    Initialize();
    EXPECT_TRUE(flag());

    flag(false);
    Execute();
    EXPECT_EQ(stored(), 0);

    flag(true);
    Execute();
    EXPECT_EQ(stored(), 1);
}

TEST_P(FlagUserDataSystemTest, FirstFrameOnAnEmptyStoreWritesOnlyATrueDefault) {
    Initialize();
    EXPECT_EQ(flag(), GetParam().defaultValue);

    Execute();

    // A false default leaves the key absent, so the presence of the key equals the default: true
    // for vibration, false for the other three.
    EXPECT_EQ(_store.HasKey(GetParam().key), GetParam().defaultValue);
}

TEST_P(FlagUserDataSystemTest, TogglingWithinOneFrameWritesTheFinalStateOnce) {
    Initialize();
    // Gets the write of a true default out of the way before the counting starts.
    Execute();
    const bool initial = flag();
    // Each pass ends on the opposite of the value it began with. For a flag that starts true, the
    // first pass goes false, true, false and stores 0; the second begins at false, goes false,
    // true, true and stores 1. The changes in between must not add writes.
    for (bool finalState : {!initial, initial}) {
        SCOPED_TRACE(finalState);
        const int writesBefore = _store.writes(GetParam().key);
        flag(!initial);
        flag(initial);
        flag(finalState);

        Execute();

        EXPECT_EQ(_store.writes(GetParam().key), writesBefore + 1);
        EXPECT_EQ(stored(), finalState ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, FlagUserDataSystemTest,
    ::testing::Values(
        FlagSystemCase{"AppRating", "Corvel.AppRating.IsAppRated", false, Add<AppRatingUserDataSystem>,
                       [](Contexts& c) { return c.app().isAppRated(); },
                       [](Contexts& c, bool v) { c.app().isAppRated(v); }},
        FlagSystemCase{"Vibration", "Corvel.Vibration.Enabled", true, Add<VibrationUserDataSystem>,
                       [](Contexts& c) { return c.app().isVibrationEnabled(); },
                       [](Contexts& c, bool v) { c.app().isVibrationEnabled(v); }},
        FlagSystemCase{"AdsDisabled", "Corvel.Ads.AreAdsDisabled", false, Add<AdsDisabledUserDataSystem>,
                       [](Contexts& c) { return c.app().areAdsDisabled(); },
                       [](Contexts& c, bool v) { c.app().areAdsDisabled(v); }},
        FlagSystemCase{"Muted", "Corvel.Audio.Muted", false, Add<MutedUserDataSystem>,
                       [](Contexts& c) { return c.audio().isMuted(); },
                       [](Contexts& c, bool v) { c.audio().isMuted(v); }}),
    [](const auto& info) { return info.param.name; });

TEST(SessionUserDataSystemTest, OnlyTheLaunchBeforeTheKeyExistsIsTheFirstSession) {
    CountingPreferenceStore& store = CountingPreferenceStore::Install();
    {
        // These contexts end with the inner scope, so only the store carries over to the next
        // launch.
        Contexts contexts;
        SessionUserDataSystem system(contexts);
        system.Initialize();
        EXPECT_TRUE(contexts.app().isFirstSession());
        system.Execute();
        EXPECT_TRUE(store.HasKey("Corvel.Session.FirstSession"));

        // Clearing the flag (the first resume) writes 0 again; the key only has to exist.
        contexts.app().isFirstSession(false);
        system.Execute();
        EXPECT_EQ(store.GetInt("Corvel.Session.FirstSession", -1), 0);
    }
    Contexts nextLaunch;
    SessionUserDataSystem system(nextLaunch);
    system.Initialize();
    EXPECT_FALSE(nextLaunch.app().isFirstSession());
}

}  // namespace
