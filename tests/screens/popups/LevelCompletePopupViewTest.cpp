/*
 * Covers the money and level flow of the level-end popups: an offer is paid once, either as the
 * base amount on leaving or multiplied after a rewarded video, and leaving starts the right level.
 * PopupWorld supplies the services, a fake ad provider and the systems; the tests click buttons,
 * run the world so that those systems act, and then read coins, start level and requested assets
 * from the Game context. The later tests add the rate prompt, the title lists and a popup living
 * in contexts of its own.
 */
#include "screens/popups/LevelCompletePopupView.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/currency/BonusCurrencyView.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/currency/FlyingCurrencyView.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/popups/AllLevelsCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "screens/popups/NoAdsAvailablePopupView.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "tests/screens/popups/PopupWorld.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

using popuptest::PopupWorld;

class LevelCompletePopupViewTest : public ::testing::Test {
protected:
    // PopupWorld starts at level index 1 with no coins, so each test begins with an unclaimed
    // offer on screen. A failed cast leaves view null, and bonus() and Continue() dereference it
    // unchecked.
    LevelCompletePopupViewTest() {
        entity = world.Open(LevelCompletePopupView::AssetName);
        view = world.View<LevelCompletePopupView>(entity);
    }
    BonusCurrencyView& bonus() { return *view->BonusCurrency; }
    void Continue() {
        // No interstitial is due in a fresh session: the next level starts at once.
        PopupWorld::Click(view->ContinueButton);
        // The click alone is not enough: the popup's closing, its payout and the next level come
        // through while the world runs.
        world.ui.Run(1.0);
    }

    PopupWorld world;
    GameEntity* entity = nullptr;
    LevelCompletePopupView* view = nullptr;
};

TEST_F(LevelCompletePopupViewTest, LeavingPaysTheBaseOfferOnceAndStartsTheNextLevel) {
    ASSERT_NE(view, nullptr);
    // Read before leaving, as the payout is compared with the offer that was on show.
    const int offer = bonus().currency();
    EXPECT_GE(offer, 25);
    EXPECT_LE(offer, 50);
    EXPECT_EQ(bonus().multiplier(), 3);  // level index 1
    EXPECT_EQ(world.coins(), 0);

    Continue();

    EXPECT_EQ(world.game().startLevel().Value, 2);
    EXPECT_EQ(world.coins(), offer);
    // Two more seconds give a second payout the chance to appear; the balance must stay at one
    // offer.
    world.ui.Run(2.0);
    EXPECT_EQ(world.coins(), offer);
}

// A failed multiplier attempt opens "NoAdsPopup" on top, which suspends this popup; coming back must
// neither pay nor draw a new offer, or every failed attempt would be a free payout.
TEST_F(LevelCompletePopupViewTest, SuspendAndResumeUnderTheNoAdsPopupNeitherPaysNorDrawsAgain) {
    // With no rewarded video ready, a click on the bonus button leads to the no-ads popup instead
    // of an ad.
    world.ads->rewardedReady = false;
    const int offer = bonus().currency();
    for (int attempt = 0; attempt < 3; ++attempt) {
        PopupWorld::Click(bonus().BonusButton);
        world.ui.Run(1.0);
        auto popups = world.game().GetGroup(GameMatcher::Asset()).GetEntities();
        GameEntity* noAds = nullptr;
        for (GameEntity* candidate : popups) {
            // Destroyed entities are passed over, so the popup found is a live one and not a
            // leftover of an earlier attempt.
            if (candidate->asset().Value == NoAdsAvailablePopupView::AssetName && !candidate->isDestroyed()) {
                noAds = candidate;
            }
        }
        ASSERT_NE(noAds, nullptr);
        EXPECT_FALSE(view->gameObject().activeSelf());
        PopupWorld::Click(world.View<NoAdsAvailablePopupView>(noAds)->OkButton);
        world.ui.Run(1.0);
        EXPECT_TRUE(view->gameObject().activeSelf());
        EXPECT_EQ(world.coins(), 0);
        EXPECT_EQ(bonus().currency(), offer);
        EXPECT_TRUE(bonus().BonusButton->IsInteractable);
    }

    Continue();

    // One payout after three failed attempts: an offer of 30 gives 30 coins, not 120.
    EXPECT_EQ(world.coins(), offer);
}

TEST_F(LevelCompletePopupViewTest, ClaimedVideoPaysTheMultipliedOfferInsteadAndALaterShowingPaysAgain) {
    const int offer = bonus().currency();
    EXPECT_EQ(bonus().BonusCurrency->Text(), "+" + std::to_string(offer));
    PopupWorld::Click(bonus().BonusButton);
    world.ui.Run(1.0);
    ASSERT_TRUE(world.ads->pendingReward);
    // The provider keeps the video's completion as a callable; calling it with true ends the video
    // with the reward earned.
    world.ads->pendingReward(true);
    world.ui.Run(0.1);
    // At level index 1 the multiplier is 3, so an offer of 30 pays 90 in place of the base amount,
    // not 120 on top of it.
    EXPECT_EQ(world.coins(), 3 * offer);
    EXPECT_TRUE(bonus().claimed());
    EXPECT_FALSE(bonus().BonusButton->gameObject().activeSelf());
    EXPECT_EQ(bonus().BonusCurrency->Text(), "+" + std::to_string(3 * offer))
        << "the payout shown is the one paid";

    Continue();
    EXPECT_EQ(world.coins(), 3 * offer);

    // The pooled popup comes back for the next level with a fresh offer that pays on leaving.
    GameEntity* next = world.Open(LevelCompletePopupView::AssetName);
    // The same view object must return from the pool. That is also what lets bonus() and
    // Continue(), which go through the stored view, act on the new showing.
    ASSERT_EQ(world.View<LevelCompletePopupView>(next), view);
    EXPECT_FALSE(bonus().claimed());
    EXPECT_TRUE(bonus().BonusButton->gameObject().activeSelf());
    const int second = bonus().currency();
    EXPECT_EQ(bonus().BonusCurrency->Text(), "+" + std::to_string(second));
    Continue();
    // The second offer is left unclaimed and pays its base amount: offers of 30 and then 40 end at
    // 90 + 40 = 130.
    EXPECT_EQ(world.coins(), 3 * offer + second);
}

TEST_F(LevelCompletePopupViewTest, ClaimedCoinsFlyToTheCounterWhichCountsUpAndAPurchaseShowsAtOnce) {
    auto* flying = view->gameObject().GetComponentInChildren<FlyingCurrencyView>();
    auto* counter = view->gameObject().GetComponentInChildren<CurrencyUiView>();
    ASSERT_NE(flying, nullptr);
    ASSERT_NE(counter, nullptr);
    PopupWorld::Click(bonus().BonusButton);
    world.ui.Run(1.0);
    world.ads->pendingReward(true);
    // The offer still reads as its base amount after the claim, so the total is worked out here
    // from the multiplier 3.
    const int total = 3 * bonus().currency();
    world.ui.Tick();
    // The burst is capped whatever the amount.
    EXPECT_EQ(flying->flyingCount(), world.ui.contexts().config().view().FlyingMoneyParticles());
    world.ui.Run(0.5);
    // The counter may hold no value yet, so this is checked before it is dereferenced.
    ASSERT_TRUE(counter->currentValue());
    // Half a second in, the count must lie strictly between the ends; a counter that jumped to the
    // total would fail here.
    EXPECT_GT(*counter->currentValue(), 0);
    EXPECT_LT(*counter->currentValue(), total);
    world.ui.Run(2.0);
    EXPECT_EQ(counter->currentValue(), total);
    EXPECT_EQ(flying->flyingCount(), 0);

    // A drop in currency is not counted through: the counter keeps the old total until the next
    // tick and then shows the new one at once, 70 after 90 for an offer of 30.
    world.game().ReplaceCurrency(total - 20);
    EXPECT_EQ(counter->currentValue(), total);
    world.ui.Tick();
    EXPECT_EQ(counter->currentValue(), total - 20);
}

TEST_F(LevelCompletePopupViewTest, RewardArrivingAfterThePopupLeftIsIgnored) {
    const int offer = bonus().currency();
    PopupWorld::Click(bonus().BonusButton);
    world.ui.Run(1.0);
    ASSERT_TRUE(world.ads->pendingReward);
    // The popup goes while its video is still pending, and leaving unclaimed pays the base offer.
    entity->isDestroyed(true);
    world.ui.Run(1.0);
    EXPECT_EQ(world.coins(), offer);

    // The late reward must find nothing left to pay: an offer of 30 stays at 30 rather than
    // growing by another 90.
    world.ads->pendingReward(true);
    world.ui.Run(1.0);

    EXPECT_EQ(world.coins(), offer);
}

TEST_F(LevelCompletePopupViewTest, TitleIsOneEntryOfTheListAndAnEmptyListKeepsTheAuthoredTitle) {
    world.UseTexts("LevelComplete.Title = Alpha!, Beta!\nLevelFail.Title = \n");
    // The popup already on screen was opened before these texts, so it is closed and opened again
    // to draw a title from them.
    Continue();
    GameEntity* again = world.Open(LevelCompletePopupView::AssetName);
    const std::string title = world.View<LevelCompletePopupView>(again)->Label->Text();
    // Either entry may be drawn, so both are accepted; "Beta!" must come without the space that
    // follows the comma in the list.
    EXPECT_TRUE(title == "Alpha!" || title == "Beta!") << title;

    GameEntity* fail = world.Open(LevelFailPopupView::AssetName);
    EXPECT_EQ(world.View<LevelFailPopupView>(fail)->Label->Text(), "Oops!");
}

TEST(LevelEndPopupsTest, ContinueAfterTheLastLevelStartsTheFirstAndAfterAFailureTheSameLevel) {
    PopupWorld world;
    // Index 19 is the last level, so continuing must wrap to 0 rather than go on to 20.
    world.game().ReplaceCurrentLevel(19);
    world.game().ReplaceStartLevel(19);
    GameEntity* all = world.Open(AllLevelsCompletePopupView::AssetName);
    ASSERT_NE(world.View<AllLevelsCompletePopupView>(all), nullptr);
    PopupWorld::Click(world.View<AllLevelsCompletePopupView>(all)->ContinueButton);
    world.ui.Run(1.0);
    EXPECT_EQ(world.game().startLevel().Value, 0);
    // The start level must be replaced on its one entity; a second entity would ask for two
    // levels.
    EXPECT_EQ(world.game().GetGroup(GameMatcher::StartLevel()).count(), 1u);

    world.game().ReplaceCurrentLevel(7);
    GameEntity* fail = world.Open(LevelFailPopupView::AssetName);
    PopupWorld::Click(world.View<LevelFailPopupView>(fail)->ContinueButton);
    world.ui.Run(1.0);
    // The start level was 0 from the step before, so reading 7 shows that the failure popup wrote
    // it.
    EXPECT_EQ(world.game().startLevel().Value, 7);
}

}  // namespace

namespace {

// Counts live entities that ask for the given asset. Both comparisons bind tighter than the
// conditional, so an entity adds 1 when the name matches and it is not destroyed, otherwise 0.
int Requests(PopupWorld& world, const std::string& asset) {
    int count = 0;
    for (GameEntity* entity : world.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        count += entity->asset().Value == asset && !entity->isDestroyed() ? 1 : 0;
    }
    return count;
}

TEST(LevelEndPopupsTest, DueRatePromptReplacesTheInterstitialAndDecliningEndsItForGood) {
    PopupWorld world;
    // An interstitial is on offer, so its absence from the calls below is due to the prompt and
    // not to a lack of ads.
    world.ads->interstitialReady = true;
    world.game().ReplaceCurrentLevel(4);  // level 5, the first due with the shipped configuration
    GameEntity* complete = world.Open(LevelCompletePopupView::AssetName);
    PopupWorld::Click(world.View<LevelCompletePopupView>(complete)->ContinueButton);
    world.ui.Run(1.0);
    EXPECT_EQ(world.game().startLevel().Value, 5);
    for (const std::string& call : world.ads->calls) {
        EXPECT_EQ(call.find("ShowInterstitial"), std::string::npos) << call;
    }
    ASSERT_EQ(Requests(world, RateUsPopupView::AssetName), 1);

    RateUsPopupView* rate = nullptr;
    for (GameEntity* entity : world.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == RateUsPopupView::AssetName) {
            rate = world.View<RateUsPopupView>(entity);
        }
    }
    ASSERT_NE(rate, nullptr);
    PopupWorld::Click(rate->DeclineButton);
    world.ui.Run(1.0);
    // Declining sets the same flag as having rated, and that flag keeps the prompt away at the
    // later level.
    EXPECT_TRUE(world.ui.contexts().app().isAppRated());
    EXPECT_EQ(Requests(world, RateUsPopupView::AssetName), 0);

    // Level 15 would be due again, but a declined prompt never comes back.
    world.game().ReplaceCurrentLevel(14);
    GameEntity* fail = world.Open(LevelFailPopupView::AssetName);
    PopupWorld::Click(world.View<LevelFailPopupView>(fail)->ContinueButton);
    world.ui.Run(1.0);
    EXPECT_EQ(Requests(world, RateUsPopupView::AssetName), 0);
}

// Built for a test's own contexts, the popup reads its level there, pays its offer into them, counts it
// up on its own counter and starts the next level there; the shared contexts, which hold no
// configuration, see no entity at all.
TEST(LevelCompletePopupViewInItsOwnContextsTest, OffersPaysAndLeadsOnInTheContextsItWasBuiltFor) {
    // The world gets contexts of its own; the popup and the services must then work without
    // reaching for the shared ones.
    PopupWorld world({540, 960}, uitest::ContextsChoice::Own);
    Contexts& shared = Contexts::sharedInstance();
    ASSERT_NE(&world.ui.contexts(), &shared);
    world.game().ReplaceCurrentLevel(3);
    GameEntity* entity = world.Open(LevelCompletePopupView::AssetName);
    auto* view = world.View<LevelCompletePopupView>(entity);
    ASSERT_NE(view, nullptr);
    BonusCurrencyView& bonus = *view->BonusCurrency;
    EXPECT_EQ(bonus.multiplier(), 10) << "the offer of the level index 3 of the test's Game context";
    const int offer = bonus.currency();
    EXPECT_GE(offer, 25);
    EXPECT_LE(offer, 50);

    PopupWorld::Click(bonus.BonusButton);
    world.ui.Run(1.0);
    ASSERT_TRUE(world.ads->pendingReward);
    world.ads->pendingReward(true);
    // Long enough for the coins to land and the counter to finish, so both can be compared with
    // the full ten offers.
    world.ui.Run(3.0);
    EXPECT_EQ(world.coins(), 10 * offer);
    auto* counter = view->gameObject().GetComponentInChildren<CurrencyUiView>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->currentValue(), 10 * offer);

    PopupWorld::Click(view->ContinueButton);
    world.ui.Run(1.0);
    EXPECT_EQ(world.game().startLevel().Value, 4);
    EXPECT_EQ(world.coins(), 10 * offer) << "a claimed offer pays nothing more on leaving";
    for (const engine::ContextBase* context : shared.allContexts()) {
        // Reusable entities are added to the active ones, so an entity that was created and
        // already destroyed again is noticed too.
        EXPECT_EQ(context->count() + context->reusableEntitiesCount(), 0) << context->ToString();
    }
}

}  // namespace
