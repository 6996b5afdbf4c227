/*
 * Checks how the price of the next skin is worked out: a base plus one increase for each unlocked
 * Money skin after the first. Initialize sets the price from the skins that are already unlocked,
 * and a later unlock is picked up by Execute. Both results are read from the cost entity of the
 * Marble type.
 */
#include "gameplay/skins/SkinCostSystem.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class SkinCostSystemTest : public SkinTest {
protected:
    // EXPECT_NE records a missing cost entity but lets the method go on, so the null check is
    // still needed before the read. The -1 matches no expected price.
    int price() {
        const GameEntity* cost =
            ContextsExtensions::GetEntityWithSkinCost(_contexts.game(), SkinType::Marble);
        EXPECT_NE(cost, nullptr);
        return cost != nullptr ? cost->skinCost().Value : -1;
    }

    SkinCostSystem _system{_contexts, {SkinType::Marble}};
};

struct CostCase {
    std::string name;
    SkinUnlockType defaultType;
    std::vector<std::string> alsoUnlocked;
    int price;
};

class SkinCostTest : public SkinCostSystemTest, public ::testing::WithParamInterface<CostCase> {};

// Base 100, increase 50.
TEST_P(SkinCostTest, PriceGrowsWithEveryUnlockedMoneySkinBeyondTheFirst) {
    Configure({{"default", GetParam().defaultType, 0},
               {"a", SkinUnlockType::Money, 1},
               {"b", SkinUnlockType::Money, 2},
               {"c", SkinUnlockType::Money, 3},
               {"level", SkinUnlockType::Level, 2}});
    CreateSkins();
    for (const std::string& id : GetParam().alsoUnlocked) {
        skin(id).isSkinUnlocked(true);
    }

    // The skins are unlocked before this call, so the price must come from counting them at start,
    // with no Execute.
    _system.Initialize();

    EXPECT_EQ(price(), GetParam().price);
}

// With a Money default, buying a, b and c makes four unlocked Money skins: 100 + 3 * 50 = 250.
// With a Level default, buying a makes only one, so nothing is added to 100.
INSTANTIATE_TEST_SUITE_P(
    Unlocked, SkinCostTest,
    ::testing::Values(CostCase{"NothingBought", SkinUnlockType::Money, {}, 100},
                      CostCase{"OneBought", SkinUnlockType::Money, {"a"}, 150},
                      CostCase{"AllBought", SkinUnlockType::Money, {"a", "b", "c"}, 250},
                      CostCase{"LevelSkinsDoNotCount", SkinUnlockType::Money, {"level"}, 100},
                      // No Money skin is unlocked at all; the first purchase still costs the base.
                      CostCase{"DefaultIsALevelSkin", SkinUnlockType::Level, {}, 100},
                      CostCase{"DefaultIsALevelSkinOneBought", SkinUnlockType::Level, {"a"}, 100}),
    [](const auto& info) { return info.param.name; });

TEST_F(SkinCostSystemTest, BuyingASkinRaisesThePriceOnTheSameEntityInTheNextPass) {
    Configure({{"default"}, {"a", SkinUnlockType::Money, 1}, {"b", SkinUnlockType::Money, 2}});
    CreateSkins();
    _system.Initialize();
    const GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(_contexts.game(), SkinType::Marble);

    skin("a").isSkinUnlocked(true);
    // The unlock alone changes nothing; the price moves when the system runs.
    EXPECT_EQ(price(), 100);
    _system.Execute();

    EXPECT_EQ(price(), 150);
    // The pointer taken before the purchase must still match, which shows that the price was
    // replaced in place and no second cost entity took over.
    EXPECT_EQ(ContextsExtensions::GetEntityWithSkinCost(_contexts.game(), SkinType::Marble), cost);
}

}  // namespace
