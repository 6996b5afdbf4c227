#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Preferences.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/config/IGameConfig.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/PopupRules.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

// The first ten levels played with their stored solutions as mouse drags through the window's event
// pump, every popup answered by a click on its button (the rate prompt with "later", any test ad
// closed): progress reaches level 10 and each level-complete popup pays its offer exactly once.
TEST(PlayLevelsByMouseTest, TenStoredSolutionsByMouseReachLevelTenAndPayEveryOfferOnce) {
    DesktopSession session("PlayLevelsByMouse");
    ASSERT_TRUE(session.ready());
    GameContext& game = session.game();
    const IGameConfig& config = *session.app().configs().GameConfig;
    ASSERT_GE(config.Levels().size(), 11u);

    MainMenuView* menu = nullptr;
    ASSERT_TRUE(session.StepUntil([&] { return (menu = session.Shown<MainMenuView>("MainMenu")); }, 600));
    ASSERT_TRUE(session.ClickWhenAtRest(menu->PlayButton->gameObject()));
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(0); }, 900));

    const int start = game.hasCurrency() ? game.currency().Value : 0;
    int paid = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        ASSERT_TRUE(session.SolveLevel(level));
        LevelCompletePopupView* popup = nullptr;
        ASSERT_TRUE(session.StepUntil(
            [&] {
                return (popup = session.Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName));
            },
            600));
        ASSERT_TRUE(session.WaitAtRest(popup->ContinueButton->gameObject()));
        // The multiplier is never claimed: the base offer is what is paid.
        const int offer = popup->BonusCurrency->currency();
        EXPECT_GE(offer, config.CurrencyFromLevelCompleteMin());
        EXPECT_LE(offer, config.CurrencyFromLevelCompleteMax());
        paid += offer;
        ASSERT_TRUE(session.ClickWhenAtRest(popup->ContinueButton->gameObject()));
        if (PopupRules::IsRatePopupDue(level, config.RatePopupLevelStart(), config.RatePopupLevelInterval(),
                                       false)) {
            RateUsPopupView* rate = nullptr;
            ASSERT_TRUE(session.StepUntil(
                [&] { return (rate = session.Shown<RateUsPopupView>(RateUsPopupView::AssetName)); }, 120))
                << "the rate prompt is due";
            ASSERT_TRUE(session.ClickWhenAtRest(rate->LaterButton->gameObject()));
        }
        ASSERT_TRUE(session.StepUntil(
            [&] { return session.LevelReady(level + 1) && !popup->gameObject().activeInHierarchy(); }, 3600))
            << "continue did not start the next level";
        session.Step();
        EXPECT_EQ(game.currency().Value, start + paid);
    }

    // The store follows the balance on the next run of the user-data systems.
    session.Step();
    session.Step();
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::HighestLevel, -1), 10);
    EXPECT_EQ(game.currency().Value, start + paid);
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::Currency, -1), start + paid);
}

}  // namespace
