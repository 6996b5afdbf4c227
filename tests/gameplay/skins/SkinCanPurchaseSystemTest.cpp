/*
 * Checks when a skin type carries the flag telling the player that something can be bought: a
 * Money skin must still be locked and the balance must cover the current price. The fixture puts
 * four Marble skins and a cost entity of 100 straight into the game context, so the price moves
 * only when a test replaces it. Tests drive the system through Balance, which writes the coins and
 * runs one pass, and then look for the flag entity.
 */
#include "gameplay/skins/SkinCanPurchaseSystem.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class SkinCanPurchaseSystemTest : public SkinTest {
protected:
    SkinCanPurchaseSystemTest() {
        Configure({{"default"},
                   {"a", SkinUnlockType::Money, 1},
                   {"b", SkinUnlockType::Money, 2},
                   {"level", SkinUnlockType::Level, 5}});
        CreateSkins();
        _contexts.game().CreateEntity()->AddSkinCost(SkinType::Marble, 100);
    }

    void Balance(int coins) {
        _contexts.game().ReplaceCurrency(coins);
        _system.Execute();
    }
    bool canPurchase() {
        return Live(ContextsExtensions::GetEntityWithCanPurchaseTheme(_contexts.game(), SkinType::Marble));
    }

    SkinCanPurchaseSystem _system{_contexts, {SkinType::Marble}};
};

struct PurchaseCase {
    std::string name;
    int balance;
    std::vector<std::string> unlocked;
    bool canPurchase;
};

class PurchaseTest : public SkinCanPurchaseSystemTest, public ::testing::WithParamInterface<PurchaseCase> {};

// With a price of 100, a balance of 99 falls short and 100 is enough. Unlocking a leaves b to buy,
// while unlocking both leaves no Money skin and 5000 coins raise no flag.
TEST_P(PurchaseTest, FlagStandsWhileALockedMoneySkinIsAffordable) {
    for (const std::string& id : GetParam().unlocked) {
        skin(id).isSkinUnlocked(true);
    }

    Balance(GetParam().balance);

    EXPECT_EQ(canPurchase(), GetParam().canPurchase);
}

INSTANTIATE_TEST_SUITE_P(Balance, PurchaseTest,
                         ::testing::Values(PurchaseCase{"BelowThePrice", 99, {}, false},
                                           PurchaseCase{"ExactlyThePrice", 100, {}, true},
                                           PurchaseCase{"OneMoneySkinLeft", 5000, {"a"}, true},
                                           // Only a Level skin is still locked: coins cannot buy it.
                                           PurchaseCase{"NoMoneySkinLeft", 5000, {"a", "b"}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SkinCanPurchaseSystemTest, FlagFollowsTheBalanceButNotAPriceChangeAlone) {
    Balance(150);
    ASSERT_TRUE(canPurchase());

    ContextsExtensions::GetEntityWithSkinCost(_contexts.game(), SkinType::Marble)
        ->ReplaceSkinCost(SkinType::Marble, 200);
    _system.Execute();
    EXPECT_TRUE(canPurchase());

    // Writing the same 150 again still counts as a balance change, so the system now compares it
    // with 200 and drops the flag.
    Balance(150);
    EXPECT_FALSE(canPurchase());
    EndFrame();

    Balance(200);
    EXPECT_TRUE(canPurchase());
}

}  // namespace
