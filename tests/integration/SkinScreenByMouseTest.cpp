#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/skins/SkinButton.hpp"
#include "gameplay/skins/SkinSelectionView.hpp"
#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "services/ads/AdButton.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/attention/UiAnimation.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

constexpr glm::ivec2 kWindow = DesktopSession::kWindow;

// The skin screen in the real program, reached and used only by the mouse from the main menu.
class SkinScreenByMouseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ready()); }

    void Step() { ASSERT_TRUE(session.Step()) << "the loop stopped"; }

    MainMenuView* WaitForMenu() {
        MainMenuView* menu = nullptr;
        EXPECT_TRUE(session.StepUntil(
            [&] {
                menu = session.Shown<MainMenuView>("MainMenu");
                return menu != nullptr && menu->PlayButton != nullptr &&
                       std::abs(Bounds(menu->PlayButton->gameObject()).center().x - kWindow.x * 0.5f) < 2.0f;
            },
            900));
        // A person looks before clicking: the menu's first frames pass.
        for (int i = 0; i < 10; ++i) Step();
        return menu;
    }
    SkinSelectorScreenView* WaitForScreen() {
        SkinSelectorScreenView* screen = nullptr;
        EXPECT_TRUE(session.StepUntil(
            [&] {
                screen = session.Shown<SkinSelectorScreenView>(SkinSelectorScreenView::AssetName);
                return screen != nullptr && !screen->skinSelections().empty() &&
                       std::abs(Bounds(screen->gameObject()).center().x - kWindow.x * 0.5f) < 1.0f;
            },
            300))
            << "the skin screen did not come to rest";
        return screen;
    }
    static bool Pulsing(const SkinButton& button) {
        return !button._animations.empty() && button._animations.front()->enabled();
    }
    int coins() const { return session.game().currency().Value; }
    int price() const {
        return ContextsExtensions::GetEntityWithSkinCost(session.game(), SkinType::Marble)->skinCost().Value;
    }
    std::string selected() const {
        return ContextsExtensions::GetEntityWithSkinSelected(session.game(), SkinType::Marble)
            ->skinSelected()
            .Id;
    }
    void UseTheme(const std::string& id) {
        AppEntity* theme = ContextsExtensions::GetEntityWithTheme(session.contexts().app(), id);
        ASSERT_NE(theme, nullptr) << id;
        session.contexts().config().ReplaceThemeConfig(theme->theme().Value);
        Step();
        Step();
    }

    DesktopSession session{"SkinScreen"};
};

TEST_F(SkinScreenByMouseTest, BuyApplyAndEarnSkinsThroughTheScreen) {
    MainMenuView* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* skinObject = menu->gameObject().FindChild("SkinButton");
    ASSERT_NE(skinObject, nullptr) << "the main menu carries the skin button";
    SkinButton* button = skinObject->GetComponent<SkinButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Pulsing(*button)) << "a fresh install has nothing new and nothing affordable";

    // Coins won elsewhere make the next skin affordable: the button draws the eye.
    session.game().ReplaceCurrency(price() + 10);
    Step();
    Step();
    EXPECT_TRUE(Pulsing(*button));

    session.Click(Bounds(*skinObject).center());
    SkinSelectorScreenView* screen = WaitForScreen();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 30; ++i) Step();
    session.Screenshot("1-light");

    // The lock texts: level skins count the completed levels against their order.
    SkinSelectionView& pebble = *screen->skinSelections().at("Pebble");
    EXPECT_TRUE(pebble.Lock->activeSelf());
    EXPECT_EQ(pebble.LevelText->Text(), "Level 0/5");
    EXPECT_EQ(screen->skinSelections().at("Gold")->LevelText->Text(), "Level 0/50");
    EXPECT_FALSE(screen->skinSelections().at("Sunny")->LevelText->gameObject().activeSelf());

    // The roulette buys the next coin skin; the next one costs more.
    const int firstPrice = price();
    const int before = coins();
    ASSERT_TRUE(screen->UnlockRandomButton->uiElement()->IsEnabled());
    session.Click(Bounds(screen->UnlockRandomButton->gameObject()).center());
    EXPECT_TRUE(screen->isRouletteRunning());
    ASSERT_TRUE(session.StepUntil([&] { return !screen->isRouletteRunning(); }, 300));
    Step();
    session.Screenshot("2-bought");
    EXPECT_EQ(selected(), "Sunny");
    EXPECT_EQ(coins(), before - firstPrice);
    EXPECT_GT(price(), firstPrice);
    EXPECT_EQ(screen->SkinCostText->Text(), std::to_string(price()));
    EXPECT_FALSE(screen->UnlockRandomButton->uiElement()->IsEnabled());

    // Back to the old skin with a tap on its cell.
    SkinSelectionView& classic = *screen->skinSelections().at("Classic");
    session.Click(Bounds(classic.gameObject()).center());
    EXPECT_EQ(selected(), "Classic");
    EXPECT_TRUE(classic.Selected->activeSelf());
    EXPECT_FALSE(screen->skinSelections().at("Sunny")->Selected->activeSelf());

    // Coins for a video: the test ad plays and is closed, then the coins are there.
    ASSERT_TRUE(session.StepUntil([&] { return session.contexts().app().isRewardedVideoAvailable(); }, 900));
    const int beforeVideo = coins();
    session.Click(Bounds(screen->GetMoneyThroughAdsButton->gameObject()).center());
    ASSERT_TRUE(session.StepUntil(
        [&] {
            session.CloseShownAd();
            return coins() > beforeVideo;
        },
        1800))
        << "the video gave no coins";
    EXPECT_EQ(coins(), beforeVideo + 100);
    EXPECT_EQ(screen->AdRewardText->Text(), "100");

    UseTheme("Dark");
    for (int i = 0; i < 90; ++i) Step();
    session.Screenshot("3-dark");

    // Back in the menu the pulse follows the balance: the raised price is out of reach.
    EXPECT_EQ(Pulsing(*button), coins() >= price());
}

}  // namespace
