/*
 * Checks the process-wide access point to the preferences: it works without an installed store,
 * serves an installed one, and gets an empty store when null is installed.
 */
#include "engine/prefs/Preferences.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.hpp"

namespace engine {
namespace {

TEST(PreferencesTest, InstalledStoreServesUntilReplacedAndEmptyInstallsAFreshOne) {
    Preferences::Current().SetInt("Before", 1);

    auto store = std::make_unique<MemoryPreferenceStore>();
    // Kept before the move, so that the identity of the store can be compared once Preferences
    // owns it.
    IPreferenceStore* installed = store.get();
    Preferences::Use(std::move(store));
    EXPECT_EQ(&Preferences::Current(), installed);
    EXPECT_FALSE(Preferences::Current().HasKey("Before"));

    Preferences::Current().SetInt("After", 2);
    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::Current().HasKey("After"));
    Preferences::Current().SetInt("Fresh", 3);
    EXPECT_EQ(Preferences::Current().GetInt("Fresh"), 3);
}

}  // namespace
}  // namespace engine
