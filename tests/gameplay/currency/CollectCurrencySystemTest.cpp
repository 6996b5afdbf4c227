/*
 * Follows currency from a request to the balance. The extension functions create request entities;
 * the system's Execute adds them up, credits the total, starts a particle burst for a request with
 * a screen position and marks the requests as destroyed. The last test covers CurrencyService,
 * which takes its payout range from the game config.
 */
#include "gameplay/currency/CollectCurrencySystem.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/currency/CurrencyService.hpp"
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"
#include "tests/shell/config/FakeViewConfig.hpp"

namespace {

// Gives the test fresh shared contexts before any member takes them.
struct FreshContexts {
    FreshContexts() { Contexts::sharedInstance(std::make_unique<Contexts>()); }
};

class CollectCurrencySystemTest : public ::testing::Test {
protected:
    CollectCurrencySystemTest() {
        contexts().config().SetGameConfig(&gameConfig);
        contexts().config().SetViewConfig(&viewConfig);
        viewConfig.flyingMoneyParticles = 10;
        contexts().game().SetCurrency(100);
        // Has to follow the fresh contexts, since the services are installed for them. They are
        // global, so the destructor clears them.
        InstalledServices::Install(contexts(), {.appRandom = std::make_unique<RandomService>(3)});
    }
    ~CollectCurrencySystemTest() override { InstalledServices::Clear(); }
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    GameContext& game() { return contexts().game(); }

    // Must stay the first member: the system below takes the shared contexts when it is
    // constructed and would otherwise hold the previous ones.
    FreshContexts fresh;
    FakeGameConfig gameConfig;
    FakeViewConfig viewConfig;
    CollectCurrencySystem system{contexts()};
};

TEST_F(CollectCurrencySystemTest, RequestsOfOneFrameAreCreditedTogetherAndABurstIsCapped) {
    GameContextCurrencyExtensions::CollectCurrency(game(), 7);
    GameContextCurrencyExtensions::CollectCurrencyAt(game(), glm::vec2(40.0f, 60.0f), 25);
    system.Execute();

    // 100 + 7 + 25 = 132. The cap of 10 limits only the particles, not the amount credited.
    EXPECT_EQ(game().currency().Value, 132);
    ASSERT_TRUE(game().hasStartFlyingParticles());
    EXPECT_EQ(game().startFlyingParticles().Amount, 10);
    EXPECT_EQ(game().startFlyingParticles().ScreenPosition, glm::vec2(40.0f, 60.0f));
    // Execute only marks the requests, so both are still in the group afterwards.
    EXPECT_EQ(game().GetGroup(GameMatcher::CurrencyCollected()).count(), 2u);
    for (GameEntity* request : game().GetGroup(GameMatcher::CurrencyCollected()).GetEntities()) {
        EXPECT_TRUE(request->isDestroyed());
    }
}

TEST_F(CollectCurrencySystemTest, RequestWithoutASourceStartsNoBurst) {
    GameContextCurrencyExtensions::CollectCurrency(game(), 1);
    system.Execute();
    EXPECT_EQ(game().currency().Value, 101);
    EXPECT_FALSE(game().hasStartFlyingParticles());
}

TEST_F(CollectCurrencySystemTest, LevelCompletePayoutStaysInItsRangeAndMultipliersRepeatEveryFourLevels) {
    // Equal limits leave one possible payout, which makes the result exact.
    gameConfig.currencyFromLevelCompleteMin = 30;
    gameConfig.currencyFromLevelCompleteMax = 30;
    EXPECT_EQ(CurrencyService::CurrencyFromLevelComplete(), 30);
    gameConfig.currencyFromLevelCompleteMax = 32;
    bool sawMax = false;
    for (int i = 0; i < 200; ++i) {
        const int n = CurrencyService::CurrencyFromLevelComplete();
        EXPECT_GE(n, 30);
        EXPECT_LE(n, 32);
        // Shows that the upper limit is inclusive; with an exclusive one 32 would never be drawn
        // and the flag would stay false.
        sawMax = sawMax || n == 32;
    }
    EXPECT_TRUE(sawMax);
    // Levels count from 0 and the pattern 2, 3, 2, 10 repeats, so levels 3, 7 and 11 get the 10.
    const int expected[] = {2, 3, 2, 10, 2, 3, 2, 10, 2, 3, 2, 10};
    for (int level = 0; level < 12; ++level) {
        EXPECT_EQ(CurrencyService::LevelCompleteMultiplier(level), expected[level]) << level;
    }
}

}  // namespace
