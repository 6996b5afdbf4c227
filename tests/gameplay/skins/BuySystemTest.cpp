/*
 * Puts two offers that both ask to be bought in front of BuySystem and checks that the balance,
 * not the affordable flag, has the last word.
 */
#include "gameplay/skins/BuySystem.hpp"

#include <gtest/gtest.h>

#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class BuySystemTest : public SkinTest {
protected:
    GameEntity* Offer(int price) {
        GameEntity* entity = _contexts.game().CreateEntity();
        entity->AddPrice(price);
        entity->isAffordable(true);
        entity->isBuy(true);
        return entity;
    }
    // A purchase is paid through entities that carry a negative bonus, so the sum of them is what
    // was spent.
    int bonus() {
        int total = 0;
        for (const GameEntity* entity :
             _contexts.game().GetGroup(GameMatcher::BonusCurrency()).GetEntities()) {
            total += entity->bonusCurrency().Value;
        }
        return total;
    }

    BuySystem _system{_contexts};
};

TEST_F(BuySystemTest, AffordableOfferIsBoughtForItsPriceAndOneAboveTheBalanceIsLeft) {
    _contexts.game().ReplaceCurrency(100);
    GameEntity* cheap = Offer(80);
    // Marked affordable earlier, but the balance has since fallen below it.
    GameEntity* stale = Offer(120);

    _system.Execute();

    EXPECT_TRUE(cheap->isBought());
    EXPECT_FALSE(cheap->isBuy());
    EXPECT_FALSE(stale->isBought());
    // Only the 80 is charged; the offer at 120 exceeds the balance of 100.
    EXPECT_EQ(bonus(), -80);
}

}  // namespace
