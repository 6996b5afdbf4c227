#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "tests/integration/LevelPlay.hpp"

namespace {

using levelplay::Click;
using levelplay::CloseShownAd;
using levelplay::ShownPopup;

class PlayLevelsTest : public ::testing::Test {
protected:
    GameContext& game() { return harness.contexts().game(); }
    bool LevelReady(int level) { return levelplay::LevelReady(harness.contexts(), level); }
    void Solve(const std::string& name) { levelplay::Solve(harness, name); }

    AppHarness harness;
};

// The first ten levels played with their stored solutions, through the level-complete popup (and the
// rate prompt, answered "later") as a player would: progress reaches level 10 and each popup pays its
// base offer exactly once.
TEST_F(PlayLevelsTest, TenStoredSolutionsReachLevelTenAndPayEveryOfferOnce) {
    harness.Boot();
    ASSERT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameInitialized(); }), -1);
    harness.contexts().gameState().isStartRound(true);
    const std::vector<std::string>& levels = harness.app().configs().GameConfig->Levels();
    ASSERT_GE(levels.size(), 11u);
    const int start = game().hasCurrency() ? game().currency().Value : 0;
    int paid = 0;
    for (int level = 0; level < 10; ++level) {
        ASSERT_NE(harness.StepUntil([&] { return LevelReady(level); }, 900), -1) << "level index " << level;
        Solve(levels[static_cast<std::size_t>(level)]);
        LevelCompletePopupView* popup = nullptr;
        ASSERT_NE(harness.StepUntil([&] {
            popup = ShownPopup<LevelCompletePopupView>(harness.contexts(), LevelCompletePopupView::AssetName);
            return popup != nullptr;
        }),
                  -1);
        // At rest, so that the continue button listens.
        harness.Step(60);
        const int offer = popup->BonusCurrency->currency();
        EXPECT_GE(offer, 25);
        EXPECT_LE(offer, 50);
        paid += offer;
        Click(popup->ContinueButton);
        if (level + 1 == harness.app().configs().GameConfig->RatePopupLevelStart()) {
            RateUsPopupView* rate = nullptr;
            ASSERT_NE(harness.StepUntil([&] {
                rate = ShownPopup<RateUsPopupView>(harness.contexts(), RateUsPopupView::AssetName);
                return rate != nullptr;
            }),
                      -1);
            harness.Step(60);
            Click(rate->LaterButton);
        }
        // The continue may show an interstitial first; the next level starts when it has closed.
        ASSERT_NE(harness.StepUntil(
                      [&] {
                          CloseShownAd();
                          const bool next =
                              (game().hasStartLevel() && game().startLevel().Value == level + 1) ||
                              (game().hasCurrentLevel() && game().currentLevel().Value == level + 1);
                          return next && !popup->gameObject().activeSelf();
                      },
                      3600),
                  -1)
            << "level index " << level;
        // The offer is credited once the popup has left, in the frame after.
        harness.Step(2);
        EXPECT_EQ(game().currency().Value, start + paid) << "level index " << level;
    }
    ASSERT_NE(harness.StepUntil([&] { return LevelReady(10); }, 900), -1);

    EXPECT_EQ(engine::Preferences::Current().GetInt("HighestLevel", -1), 10);
    EXPECT_EQ(game().currency().Value, start + paid);
    EXPECT_EQ(engine::Preferences::Current().GetInt("Game.Currency", -1), start + paid);
}

}  // namespace
