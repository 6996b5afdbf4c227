/*
 * Compares the prices of two entities with the balance and checks the affordable flag on each,
 * plus the game-wide flag that says whether at least one can be bought. Flags are read after
 * Execute has run on the changed values.
 */
#include "gameplay/skins/AffordableSystem.hpp"

#include <gtest/gtest.h>

#include "tests/gameplay/skins/SkinTestSupport.hpp"

namespace {

class AffordableSystemTest : public SkinTest {
protected:
    AffordableSystemTest() {
        _cheap->AddPrice(50);
        _dear->AddPrice(150);
    }

    GameEntity* _cheap = _contexts.game().CreateEntity();
    GameEntity* _dear = _contexts.game().CreateEntity();
    AffordableSystem _system{_contexts};
};

TEST_F(AffordableSystemTest, PricedEntitiesAreAffordableExactlyWhileTheBalanceCoversThem) {
    _contexts.game().ReplaceCurrency(50);
    _system.Execute();
    // A balance equal to the price is enough: 50 covers 50 but not 150.
    EXPECT_TRUE(_cheap->isAffordable());
    EXPECT_FALSE(_dear->isAffordable());
    EXPECT_TRUE(_contexts.game().isCanBuy());

    _contexts.game().ReplaceCurrency(10);
    _system.Execute();
    EXPECT_FALSE(_cheap->isAffordable());
    EXPECT_FALSE(_contexts.game().isCanBuy());

    // Only the price changes here; the balance stays at 10 and now covers it.
    _dear->ReplacePrice(5);
    _system.Execute();
    EXPECT_TRUE(_dear->isAffordable());
    EXPECT_TRUE(_contexts.game().isCanBuy());
}

TEST_F(AffordableSystemTest, WithoutABalanceNothingIsJudged) {
    _system.Execute();

    EXPECT_FALSE(_cheap->isAffordable());
    EXPECT_FALSE(_contexts.game().isCanBuy());
}

}  // namespace
