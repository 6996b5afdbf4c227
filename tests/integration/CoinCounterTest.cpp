#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/currency/FlyingCurrencyView.hpp"
#include "gameplay/currency/GameContextCurrencyExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// The coin counter of the top bar over a level, in the whole headless game.
class CoinCounterTest : public ::testing::Test {
protected:
    CoinCounterTest() {
        harness.Boot();
        EXPECT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameReady(); }), -1);
        harness.contexts().game().ReplaceCurrency(120);
        // As the menu's play button does, once the menu is there to hear it.
        harness.contexts().gameState().isStartRound(true);
        EXPECT_NE(harness.StepUntil([&] { return TopBarCounter() != nullptr; }), -1)
            << "no counter in the top bar";
    }

    CurrencyUiView* TopBarCounter() {
        CurrencyUiView* found = nullptr;
        harness.app().world().ForEachObjectOfType<CurrencyUiView>([&found](CurrencyUiView& counter) {
            if (counter.gameObject().name() == "CoinCounter" && counter.gameObject().activeInHierarchy()) {
                found = &counter;
            }
        });
        return found;
    }
    int Shown() { return std::stoi(TopBarCounter()->MoneyText->Text()); }

    AppHarness harness;
};

// Over the level and over the level-complete popup, whose own counter then takes the coins: they land
// on the coin the player has seen in the top bar all along.
TEST_F(CoinCounterTest, ShowsTheBalanceAndIsWhereFlyingCoinsLand) {
    EXPECT_EQ(Shown(), 120);
    for (bool popup : {false, true}) {
        SCOPED_TRACE(popup);
        if (popup) {
            ViewGameContextExtension::CreateGamePopup(harness.contexts().game(),
                                                      LevelCompletePopupView::AssetName, true);
            harness.Step(90);
        }
        const auto target = FlyingCurrencyView::GetTargetPosition(harness.contexts().game());
        ASSERT_TRUE(target);
        const glm::vec2 counter = TopBarCounter()->GetPosition();
        EXPECT_NEAR(target().x, counter.x, 1.0f);
        EXPECT_NEAR(target().y, counter.y, 1.0f);
    }
}

TEST_F(CoinCounterTest, CountsUpToAPayoutThatFliesAndJumpsToOneThatDoesNot) {
    GameContextCurrencyExtensions::CollectCurrencyAt(harness.contexts().game(), glm::vec2(300.0f, 900.0f),
                                                     40);
    harness.Step(30);  // half way through the flight
    EXPECT_GT(Shown(), 120);
    EXPECT_LT(Shown(), 160);
    harness.Step(60);
    EXPECT_EQ(Shown(), 160);

    GameContextCurrencyExtensions::CollectCurrency(harness.contexts().game(), 25);
    harness.Step(2);
    EXPECT_EQ(Shown(), 185);
}

}  // namespace
