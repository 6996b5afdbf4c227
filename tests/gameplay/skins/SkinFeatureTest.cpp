/*
 * Runs the skin feature as a whole over a preference store and checks that its systems agree:
 * stored lists, selection, price and the two attention flags. A test fills the store first, then
 * calls Initialize, sets the balance and runs passes. The store must be filled before Initialize
 * because that is when saved progress is read back.
 */
#include "gameplay/skins/SkinFeature.hpp"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/userdata/PreferenceValues.hpp"
#include "services/userdata/SavegameService.hpp"
#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class SkinFeatureTest : public SkinTest {
protected:
    SkinFeatureTest() {
        Configure({{"classic"},
                   {"sunny", SkinUnlockType::Money, 1},
                   {"mint", SkinUnlockType::Money, 2},
                   {"pebble", SkinUnlockType::Level, 5}});
    }

    // One game-system pass as the frame runs it: execute, then the end-of-frame destruction.
    void Pass() {
        _feature.Execute();
        EndFrame();
    }
    // Returns a set so that a test does not depend on the order in which the ids were written.
    std::set<std::string> stored(const char* key) const {
        const std::vector<std::string> ids = PreferenceValues::ParseIdList(_store.GetString(key));
        return {ids.begin(), ids.end()};
    }
    // Takes one of the ContextsExtensions lookups as a function pointer and asks it for the Marble
    // type. A null result means that no such entity stands.
    const GameEntity* flag(GameEntity* (*lookup)(GameContext&, const SkinType&)) {
        return lookup(_contexts.game(), SkinType::Marble);
    }
    // Reads the entity without a null check, so it may be called only after Initialize has made
    // the cost entity.
    int price() { return flag(ContextsExtensions::GetEntityWithSkinCost)->skinCost().Value; }

    SkinFeature _feature{_contexts};
};

TEST_F(SkinFeatureTest, FreshInstallUnlocksSeesAndSelectsOnlyTheDefaultAndStoresItAtTheFirstPass) {
    _feature.Initialize();
    _contexts.game().ReplaceCurrency(0);
    Pass();

    EXPECT_EQ(stored("Game.Skin.Unlocked"), (std::set<std::string>{"classic"}));
    EXPECT_EQ(stored("Game.Skin.Seen"), (std::set<std::string>{"classic"}));
    EXPECT_EQ(_store.GetString("Game.Skin.Selected.Marble"), "classic");
    EXPECT_EQ(price(), 100);
    EXPECT_EQ(flag(ContextsExtensions::GetEntityWithUnseenThemes), nullptr);
    EXPECT_EQ(flag(ContextsExtensions::GetEntityWithCanPurchaseTheme), nullptr);
}

TEST_F(SkinFeatureTest, StoredProgressIsRestoredAndLevelUnlockRaisesTheUnseenFlagAtTheNextLevelStart) {
    // No configured skin is called retired. It must not raise the price, which is 100 + 50 for
    // classic and sunny, yet it has to survive in the stored list.
    _store.SetString("Game.Skin.Unlocked", "classic, sunny, retired");
    _store.SetString("Game.Skin.Seen", "classic, sunny");
    _store.SetString("Game.Skin.Selected.Marble", "sunny");
    // Five completed levels already satisfy pebble, but the skin stays locked until a level starts
    // further down.
    SavegameService::HighestLevel(5);

    _feature.Initialize();
    _contexts.game().ReplaceCurrency(150);
    Pass();

    EXPECT_EQ(
        ContextsExtensions::GetEntityWithSkinSelected(_contexts.game(), SkinType::Marble)->skinSelected().Id,
        "sunny");
    EXPECT_EQ(price(), 150);
    // The balance of 150 equals the price, and mint is still locked, so the purchase flag stands.
    EXPECT_NE(flag(ContextsExtensions::GetEntityWithCanPurchaseTheme), nullptr);
    EXPECT_EQ(flag(ContextsExtensions::GetEntityWithUnseenThemes), nullptr);

    _contexts.game().ReplaceCurrentLevel(5);
    Pass();

    EXPECT_TRUE(skin("pebble").isSkinUnlocked());
    EXPECT_NE(flag(ContextsExtensions::GetEntityWithUnseenThemes), nullptr);
    // A Level skin leaves the price of the next Money skin alone.
    EXPECT_EQ(price(), 150);
    // The unlocked list is written before the level unlock runs, so it follows one pass later.
    Pass();
    EXPECT_EQ(stored("Game.Skin.Unlocked"), (std::set<std::string>{"classic", "sunny", "pebble", "retired"}));
}

}  // namespace
