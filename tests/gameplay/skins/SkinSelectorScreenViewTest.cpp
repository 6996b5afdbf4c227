/*
 * Plays through the skin screen from the player's side: the grid of cells, applying a skin, buying
 * one through the roulette and earning coins with a video. Each test starts a fresh world with a
 * chosen balance, opens the screen and either taps its buttons or calls its methods directly. The
 * roulette takes time, so tests run frames and then check balance, price, unlocked skins,
 * highlight and pointer input together. A price change reaches the screen through the systems, so
 * it needs a further frame.
 */
#include "gameplay/skins/SkinSelectorScreenView.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.hpp"
#include "services/ads/AdButton.hpp"
#include "tests/gameplay/skins/SkinScreenWorld.hpp"

namespace {

using skinscreentest::SkinScreenWorld;

// Listed in the order in which the screen shows them. With Classic unlocked from the start, Sunny
// is the first one for sale and Lime the last.
const std::vector<std::string> kCoinSkins{"Classic", "Sunny", "Mint",      "Coral",
                                          "Grape",   "Ocean", "Bubblegum", "Lime"};
const std::vector<std::string> kLevelSkins{"Pebble", "Ember", "Night", "Gold"};

// A new world for each test keeps balance, unlocks and stored preferences from carrying over.
class SkinSelectorScreenViewTest : public ::testing::Test {
protected:
    SkinScreenWorld world;
};

TEST_F(SkinSelectorScreenViewTest, CoinSkinsFillRowsFirstAndLevelSkinsStartANewPaddedRow) {
    world.Start(0);
    SkinSelectorScreenView& screen = world.Open();
    engine::Transform& grid = *screen.SelectionGrid;
    // 8 coin skins in rows of 3 (the last with one blank), then 4 level skins (the last row with two).
    ASSERT_EQ(grid.childCount(), 5u);
    const std::vector<std::vector<std::string>> rows{{"Classic", "Sunny", "Mint"},
                                                     {"Coral", "Grape", "Ocean"},
                                                     {"Bubblegum", "Lime", ""},
                                                     {"Pebble", "Ember", "Night"},
                                                     {"Gold", "", ""}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        engine::Transform& row = grid.GetChild(r);
        // Short rows must still hold three cells. This is an ASSERT because the loop below reads
        // all three columns.
        ASSERT_EQ(row.childCount(), 3u) << "row " << r;
        for (std::size_t c = 0; c < 3; ++c) {
            auto* cell = row.GetChild(c).gameObject().GetComponent<SkinSelectionView>();
            ASSERT_NE(cell, nullptr);
            const std::string& id = rows[r][c];
            if (id.empty()) {
                // A blank cell only keeps the columns aligned: it has no skin, takes no press and
                // shows neither a lock nor a skin picture.
                EXPECT_EQ(cell->skinEntity(), nullptr) << "row " << r << " column " << c << " is blank";
                EXPECT_FALSE(cell->GetComponent<UiButton>()->IsInteractable);
                EXPECT_FALSE(SkinScreenWorld::Shown(cell->Lock));
                EXPECT_FALSE(cell->View->gameObject().activeSelf());
            } else {
                ASSERT_NE(cell->skinEntity(), nullptr) << id;
                EXPECT_EQ(cell->skinEntity()->skinId().Value, id);
            }
        }
    }
    // Blank cells are not in the map: five rows of three make 15 cells, but only 8 + 4 = 12 carry
    // a skin.
    EXPECT_EQ(screen.skinSelections().size(), kCoinSkins.size() + kLevelSkins.size());
}

TEST_F(SkinSelectorScreenViewTest, LocksShowAndLevelSkinsCountCompletedLevelsAgainstTheirOrder) {
    // Stored before Start, so that the skins and the screen both begin with seven completed
    // levels.
    SavegameService::HighestLevel(7);
    world.UseShippedTexts();
    world.Start(0);
    world.Open();

    struct Case {
        std::string id;
        bool locked;
        std::string levelText;  // empty: hidden
    };
    // Pebble (5) unlocked at the first level start only; the screen shows the stored state.
    world.skin("Pebble").isSkinUnlocked(true);
    world.ui.Tick();
    // The cell was set up while Pebble was still locked, so it is told to read its skin again.
    world.cell("Pebble").SetState();
    for (const Case& c : std::vector<Case>{{"Classic", false, ""},
                                           {"Sunny", true, ""},
                                           {"Lime", true, ""},
                                           {"Pebble", false, ""},
                                           {"Ember", true, "Level 7/15"},
                                           {"Gold", true, "Level 7/50"}}) {
        SkinSelectionView& cell = world.cell(c.id);
        EXPECT_EQ(cell.isUnlocked(), !c.locked) << c.id;
        EXPECT_EQ(SkinScreenWorld::Shown(cell.Lock), c.locked) << c.id;
        EXPECT_EQ(cell.Outline->Image->enabled(), !c.locked) << c.id;
        // The level text belongs to locked Level skins alone. Sunny is locked too but sells for
        // coins, so its text stays hidden.
        EXPECT_EQ(SkinScreenWorld::Shown(&cell.LevelText->gameObject()), !c.levelText.empty()) << c.id;
        if (!c.levelText.empty()) {
            EXPECT_EQ(cell.LevelText->Text(), c.levelText) << c.id;
        }
    }
}

TEST_F(SkinSelectorScreenViewTest, TappingAnUnlockedSkinAppliesItAndTappingALockedOneDoesNothing) {
    world.Start(0);
    world.skin("Mint").isSkinUnlocked(true);  // unlocked, never applied: new
    world.ui.Tick();
    world.Open();
    SkinSelectionView& classic = world.cell("Classic");
    SkinSelectionView& mint = world.cell("Mint");
    EXPECT_TRUE(SkinScreenWorld::Shown(classic.Selected));
    EXPECT_FALSE(SkinScreenWorld::Animating(classic)) << "the selected skin needs no attention";
    EXPECT_TRUE(SkinScreenWorld::Animating(mint)) << "a new skin draws the eye";

    // Sunny is locked, so the tap must leave both the selection and the mark on Classic as they
    // are.
    world.Tap(world.cell("Sunny").gameObject());
    EXPECT_EQ(world.selected(), "Classic") << "a locked skin cannot be applied";
    EXPECT_TRUE(SkinScreenWorld::Shown(classic.Selected));

    world.Tap(mint.gameObject());
    EXPECT_EQ(world.selected(), "Mint");
    // Applying a skin also marks it as seen, which is why its attention animation has stopped
    // below.
    EXPECT_TRUE(world.skin("Mint").isSkinSeen());
    EXPECT_TRUE(SkinScreenWorld::Shown(mint.Selected));
    EXPECT_FALSE(SkinScreenWorld::Shown(classic.Selected));
    EXPECT_FALSE(SkinScreenWorld::Animating(mint));
    // The selection changes in the context first; a few more frames let it reach the preference
    // store.
    world.ui.Run(0.1);
    EXPECT_EQ(world.store.GetString("Game.Skin.Selected.Marble"), "Mint");
}

TEST_F(SkinSelectorScreenViewTest, BuyButtonFollowsBalanceAndPriceWithEqualCountingAsEnough) {
    // One coin below the starting price of 300, so the button begins disabled and a single coin
    // decides the next check.
    world.Start(299);
    SkinSelectorScreenView& screen = world.Open();
    EXPECT_EQ(screen.SkinCostText->Text(), "300");
    EXPECT_EQ(screen.AdRewardText->Text(), "100");
    EXPECT_FALSE(world.buyEnabled());
    world.game().ReplaceCurrency(300);
    world.ui.Tick();
    EXPECT_TRUE(world.buyEnabled()) << "a balance equal to the price is enough";
    // A price change alone re-checks the button: a raised price must not sell at the old one.
    ContextsExtensions::GetEntityWithSkinCost(world.game(), SkinType::Marble)
        ->ReplaceSkinCost(SkinType::Marble, 301);
    world.ui.Tick();
    EXPECT_EQ(screen.SkinCostText->Text(), "301");
    EXPECT_FALSE(world.buyEnabled());
}

TEST_F(SkinSelectorScreenViewTest, RouletteLandsOnTheNextCoinSkinChargesItsPriceAndRaisesTheNext) {
    // Gives 749 coins: after paying 300 for the first skin, 449 remain, one short of the next
    // price of 450.
    world.Start(300 + 450 - 1);
    SkinSelectorScreenView& screen = world.Open();
    world.Tap(screen.UnlockRandomButton->gameObject());
    EXPECT_TRUE(screen.isRouletteRunning());
    EXPECT_FALSE(world.pointerOn()) << "the screen takes no pointer during the roulette";
    // One second is still inside the roulette, so a highlight is moving but nothing has been sold
    // yet.
    world.ui.Run(1.0);
    EXPECT_EQ(world.bordered().size(), 1u) << "one highlight at a time";
    EXPECT_FALSE(world.skin("Sunny").isSkinUnlocked());

    // Together with the second above this makes 3.2 seconds, enough for the highlight to land and
    // for the raised price to reach the label.
    world.ui.Run(2.2);
    EXPECT_FALSE(screen.isRouletteRunning());
    EXPECT_TRUE(world.pointerOn());
    // The moving highlight is only for show: the prize is the locked coin skin with the lowest
    // unlock order, not a random one.
    EXPECT_TRUE(world.skin("Sunny").isSkinUnlocked()) << "the lowest unlock order is bought";
    EXPECT_EQ(world.selected(), "Sunny");
    EXPECT_TRUE(SkinScreenWorld::Shown(world.cell("Sunny").Selected));
    EXPECT_EQ(world.bordered(), std::vector<std::string>{"Sunny"}) << "the highlight stays on the prize";
    EXPECT_EQ(world.coins(), 449);
    EXPECT_EQ(world.price(), 450);
    EXPECT_EQ(screen.SkinCostText->Text(), "450");
    EXPECT_FALSE(world.buyEnabled()) << "449 does not buy a 450 skin";
}

TEST_F(SkinSelectorScreenViewTest, ATapInTheFrameAfterAPurchaseCannotSpendBelowZero) {
    // Enough for the first skin at 300 and again 300, not for the raised 450.
    world.Start(600);
    SkinSelectorScreenView& screen = world.Open();
    // Calls the screen directly, since a tap could not get through while the pointer is off or the
    // button is disabled.
    screen.UnlockRandomSkin();
    // The second roulette is asked for while the first runs and again right after it lands, before
    // the raised price arrives: neither sells.
    screen.UnlockRandomSkin();
    // Ticks one frame at a time to stop right after the landing, when the new price may not have
    // arrived yet. The limit of 400 frames ends the test if the roulette never stops.
    for (int frame = 0; frame < 400 && screen.isRouletteRunning(); ++frame) {
        world.ui.Tick();
    }
    ASSERT_TRUE(world.skin("Sunny").isSkinUnlocked());
    EXPECT_EQ(world.coins(), 300);
    screen.UnlockRandomSkin();
    // Four seconds is longer than a whole roulette, so a second sale would have shown up by now.
    world.ui.Run(4.0);
    EXPECT_EQ(world.price(), 450);
    EXPECT_FALSE(world.buyEnabled());
    EXPECT_FALSE(world.skin("Mint").isSkinUnlocked());
    // One sale took 600 down to 300. A second at the old price would have left 0, and one at 450
    // would have left -150.
    EXPECT_EQ(world.coins(), 300);
}

TEST_F(SkinSelectorScreenViewTest, RouletteChecksTheBalanceAgainWhenItLands) {
    world.Start(300);
    SkinSelectorScreenView& screen = world.Open();
    // At this moment 300 coins match the price, so the roulette is allowed to start.
    screen.UnlockRandomSkin();
    world.ui.Run(1.0);
    world.game().ReplaceCurrency(120);  // spent elsewhere while the highlight runs
    // In total 3.5 seconds have passed, so the roulette has reached its end and found 120 coins
    // against a price of 300.
    world.ui.Run(2.5);
    EXPECT_FALSE(screen.isRouletteRunning());
    EXPECT_FALSE(world.skin("Sunny").isSkinUnlocked());
    EXPECT_EQ(world.coins(), 120);
    // A landing without a sale must still tidy up: no highlight stays behind and the pointer works
    // again.
    EXPECT_TRUE(world.bordered().empty());
    EXPECT_TRUE(world.pointerOn());
}

TEST_F(SkinSelectorScreenViewTest, AHitchThatSkipsStepsLeavesOnlyTheCurrentHighlight) {
    world.Start(300);
    SkinSelectorScreenView& screen = world.Open();
    screen.UnlockRandomSkin();
    // Uneven frames: some advance the roulette by several positions at once.
    for (double step : {1.0 / 60.0, 0.45, 1.0 / 60.0, 0.3, 0.6, 1.0 / 60.0, 0.25}) {
        world.ui.Tick(step);
        // Allows none as well as one, because the rule under test is only that two borders never
        // show together.
        EXPECT_LE(world.bordered().size(), 1u) << "after a frame of " << step << " s";
    }
}

TEST_F(SkinSelectorScreenViewTest, WithOneLockedCoinSkinTheRouletteLandsAtOnce) {
    world.Start(5000);
    // Leaves Lime as the only coin skin to win, so there is nothing for a highlight to run
    // between.
    for (const std::string& id : kCoinSkins) {
        if (id != "Lime") {
            world.skin(id).isSkinUnlocked(true);
        }
    }
    world.ui.Tick();
    // Read after the tick has counted seven unlocked coin skins, 300 + 6 * 150 = 1200, and before
    // the purchase raises it again.
    const int price = world.price();
    SkinSelectorScreenView& screen = world.Open();
    screen.UnlockRandomSkin();
    // Two frames are far less than a normal roulette takes, so the sale here proves that the run
    // was skipped.
    world.ui.Run(2.0 / 60.0);
    EXPECT_TRUE(world.skin("Lime").isSkinUnlocked());
    EXPECT_EQ(world.coins(), 5000 - price);
    world.ui.Tick();
    EXPECT_FALSE(world.buyEnabled()) << "nothing is left to buy";
    // About 3800 coins are left, so it is the lack of a locked coin skin, not the balance, that
    // stops a new roulette.
    screen.UnlockRandomSkin();
    EXPECT_FALSE(screen.isRouletteRunning());
}

TEST_F(SkinSelectorScreenViewTest, CoinsForAVideoArriveAtOnceWithABurstFromTheButton) {
    world.Start(250);
    // Set by hand so that the screen can offer the video button without a real ad network
    // reporting a loaded video.
    world.ui.contexts().app().isRewardedVideoAvailable(true);
    SkinSelectorScreenView& screen = world.Open();
    EXPECT_FALSE(world.buyEnabled());
    world.Tap(screen.GetMoneyThroughAdsButton->gameObject());
    world.ui.Run(0.5);  // the loading overlay fades in first
    // An ASSERT, because the next line reads the last call and an empty list has none.
    ASSERT_FALSE(world.ads->calls.empty());
    ASSERT_EQ(world.ads->calls.back(), "ShowRewardedVideo SkinSelectorCoins");
    EXPECT_EQ(world.coins(), 250) << "nothing before the video is watched";
    // Answers the waiting request as the ad network would after a watched video. The reward of 100
    // lifts 250 to 350, which covers the price of 300.
    world.ads->pendingReward(true);
    world.ui.Tick();
    EXPECT_EQ(world.coins(), 350);
    EXPECT_TRUE(world.buyEnabled());

    // The burst is a one-frame request: caught as the screen makes it.
    screen.GetMoneyThroughAds();
    ASSERT_TRUE(world.game().hasStartFlyingParticles());
    EXPECT_EQ(world.game().startFlyingParticles().Amount,
              world.ui.configs.ViewConfig->FlyingMoneyParticles());
    // The burst has to start where the button stands, so the request carries the button's own
    // position.
    EXPECT_EQ(world.game().startFlyingParticles().ScreenPosition,
              glm::vec2(screen.GetMoneyThroughAdsButton->gameObject().transform().position()));
    EXPECT_EQ(world.coins(), 450);
}

TEST_F(SkinSelectorScreenViewTest, AVideoThatFailsGivesNothing) {
    world.Start(250);
    world.ui.contexts().app().isRewardedVideoAvailable(true);
    SkinSelectorScreenView& screen = world.Open();
    world.Tap(screen.GetMoneyThroughAdsButton->gameObject());
    world.ui.Run(0.5);
    // Makes sure that the fake holds a request to answer; without one the call below would have
    // nothing to run.
    ASSERT_TRUE(world.ads->pendingReward);
    // The answer false means that the reward was not earned, so the balance must stay at 250.
    world.ads->pendingReward(false);
    world.ui.Tick();
    EXPECT_EQ(world.coins(), 250);
}

}  // namespace
