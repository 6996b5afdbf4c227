/*
 * Tests the systems that keep a number or a language name in step with the preference store. The
 * two integer systems share one table-driven fixture, while the language system has its own with a
 * fake platform, because the device language counts when no usable name is stored. Initialize
 * loads the value into a component and Execute writes it back, so the tests fill the store before
 * the first call and look at it after the second.
 */
#include "services/userdata/ValueUserDataSystem.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/HighScoreUserDataSystem.hpp"
#include "services/userdata/InterstitialsSeenUserDataSystem.hpp"
#include "services/userdata/LanguageUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

// Both replace and remove are needed, because a removal in the same frame cancels the write that
// the replacement would have caused.
struct IntSystemCase {
    std::string name;
    std::string key;
    std::function<void(engine::Systems&, Contexts&)> add;
    std::function<int(Contexts&)> get;
    std::function<void(Contexts&, int)> replace;
    std::function<void(Contexts&)> remove;
};

class IntUserDataSystemTest : public ::testing::TestWithParam<IntSystemCase> {
protected:
    // The system is not initialized here, so a test can still store a value for it to load.
    void SetUp() override { GetParam().add(_systems, _contexts); }

    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    engine::Systems _systems;
};

TEST_P(IntUserDataSystemTest, LoadsTheStoredValueAndWritesEveryReplacement) {
    _store.SetInt(GetParam().key, 4);
    _systems.Initialize();
    EXPECT_EQ(GetParam().get(_contexts), 4);

    // Loading 4 and replacing it by 9 and then 5 all fall before the one Execute. Only the 5 is
    // written; the 9 never reaches the store.
    GetParam().replace(_contexts, 9);
    GetParam().replace(_contexts, 5);
    _systems.Execute();

    EXPECT_EQ(_store.GetInt(GetParam().key), 5);
    EXPECT_EQ(_store.writes(GetParam().key), 2);  // the test's own write, then one for the frame
}

// A number differs here from a flag with a false default: the zero gets its key in the first frame
// although nothing was replaced.
TEST_P(IntUserDataSystemTest, EmptyStoreLoadsZeroAndStoresItInTheFirstFrame) {
    _systems.Initialize();
    EXPECT_EQ(GetParam().get(_contexts), 0);

    _systems.Execute();

    EXPECT_TRUE(_store.HasKey(GetParam().key));
    EXPECT_EQ(_store.GetInt(GetParam().key, -1), 0);
}

TEST_P(IntUserDataSystemTest, ComponentRemovedInTheFrameIsNotWritten) {
    _systems.Initialize();
    // Stores the loaded 0 first, so the final check can tell a skipped write, which leaves 0, from
    // a written 7 and from a missing key.
    _systems.Execute();
    GetParam().replace(_contexts, 7);
    GetParam().remove(_contexts);

    _systems.Execute();

    EXPECT_EQ(_store.GetInt(GetParam().key, -1), 0);
}

// The two values live in different contexts, one in app and one in gameState; the accessors hide
// this from the tests.
INSTANTIATE_TEST_SUITE_P(
    Systems, IntUserDataSystemTest,
    ::testing::Values(
        IntSystemCase{"InterstitialsSeen", "Corvel.Ads.InterstitialsSeen",
                      [](engine::Systems& s, Contexts& c) { s.Emplace<InterstitialsSeenUserDataSystem>(c); },
                      [](Contexts& c) { return c.app().interstitialsSeen().Value; },
                      [](Contexts& c, int v) { c.app().ReplaceInterstitialsSeen(v); },
                      [](Contexts& c) { c.app().RemoveInterstitialsSeen(); }},
        IntSystemCase{"HighScore", "Game.HighScore",
                      [](engine::Systems& s, Contexts& c) { s.Emplace<HighScoreUserDataSystem>(c); },
                      [](Contexts& c) { return c.gameState().highScore().Value; },
                      [](Contexts& c, int v) { c.gameState().ReplaceHighScore(v); },
                      [](Contexts& c) { c.gameState().RemoveHighScore(); }}),
    [](const auto& info) { return info.param.name; });

class LanguageUserDataSystemTest : public ::testing::Test {
protected:
    // The system member is already built when this runs. That is early enough, because the device
    // language is read in Initialize and not on construction.
    LanguageUserDataSystemTest() { _platform.systemLanguage("German"); }

    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    engine::FakePlatform _platform;
    Contexts _contexts;
    // Declared last because its initializer uses the contexts and the platform.
    LanguageUserDataSystem _system{_contexts, _platform};
};

TEST_F(LanguageUserDataSystemTest, FirstLaunchTakesTheDeviceLanguageAndStoresIt) {
    _system.Initialize();
    EXPECT_EQ(_contexts.app().language().Value, "German");

    _system.Execute();

    EXPECT_EQ(_store.GetString("Corvel.Localization.Language"), "German");
}

TEST_F(LanguageUserDataSystemTest, StoredLanguageWinsOverTheDeviceAndChangesAreStored) {
    // The device still reports German, so a loaded French can only come from the store.
    _store.SetString("Corvel.Localization.Language", "French");
    _system.Initialize();
    EXPECT_EQ(_contexts.app().language().Value, "French");

    _contexts.app().ReplaceLanguage("Italian");
    _system.Execute();

    EXPECT_EQ(_store.GetString("Corvel.Localization.Language"), "Italian");
}

// A stored text counts only if it matches a known language name. "Klingon" and the empty text give
// way to the device's German, while "french" matches in spite of its case and loads as "French".
// The next Execute replaces the stored text with the name that was loaded.
TEST_F(LanguageUserDataSystemTest, StoredTextThatIsNoLanguageNameReadsAsTheSystemLanguage) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    for (const Case& c : {Case{"Klingon", "German"}, Case{"", "German"}, Case{"../../etc/passwd", "German"},
                          Case{"french", "French"}, Case{"ChineseTraditional", "ChineseTraditional"}}) {
        SCOPED_TRACE(c.stored);
        // New contexts and a new system make each case a launch of its own. The store is shared,
        // but each case overwrites the one key it uses.
        Contexts contexts;
        LanguageUserDataSystem system{contexts, _platform};
        _store.SetString("Corvel.Localization.Language", c.stored);
        system.Initialize();
        EXPECT_EQ(contexts.app().language().Value, c.expected);
        system.Execute();
        EXPECT_EQ(_store.GetString("Corvel.Localization.Language"), c.expected)
            << "the mended name is stored";
    }
}

// The device's name is checked against the known names too, but there is nothing further to fall
// back on, so the result is "Unknown" and not the raw text.
TEST_F(LanguageUserDataSystemTest, DeviceLanguageOutsideTheNamesCountsAsUnknown) {
    _platform.systemLanguage("Elvish");
    _system.Initialize();
    EXPECT_EQ(_contexts.app().language().Value, "Unknown");
}

}  // namespace
