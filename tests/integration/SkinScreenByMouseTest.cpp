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

glm::vec2 Centre(const engine::Rect& rect) {
    return rect.center();
}

// The skin screen in the real program, reached and used only by the mouse from the main menu.
class SkinScreenByMouseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ready()); }

    Contexts& contexts() const { return session.contexts(); }
    GameContext& game() const { return session.game(); }
    void Step() { ASSERT_TRUE(session.Step()) << "the loop stopped"; }
    template <class Condition>
    bool StepUntil(Condition condition, int limit) {
        return session.StepUntil(condition, limit);
    }
    template <class T>
    T* Shown(const std::string& asset) const {
        return session.Shown<T>(asset);
    }
    void Click(glm::vec2 at) { session.Click(at); }
    const engine::Bitmap& Screenshot(const std::string& name) { return session.Screenshot(name); }

    MainMenuView* WaitForMenu() {
        MainMenuView* menu = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                menu = Shown<MainMenuView>("MainMenu");
                return menu != nullptr && menu->PlayButton != nullptr &&
                       std::abs(Centre(Bounds(menu->PlayButton->gameObject())).x - kWindow.x * 0.5f) < 2.0f;
            },
            900));
        // A person looks before clicking: the menu's first frames pass.
        for (int i = 0; i < 10; ++i) Step();
        return menu;
    }
    SkinSelectorScreenView* WaitForScreen() {
        SkinSelectorScreenView* screen = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                screen = Shown<SkinSelectorScreenView>(SkinSelectorScreenView::AssetName);
                return screen != nullptr && !screen->skinSelections().empty() &&
                       std::abs(Centre(Bounds(screen->gameObject())).x - kWindow.x * 0.5f) < 1.0f;
            },
            300))
            << "the skin screen did not come to rest";
        return screen;
    }
    static bool Pulsing(const SkinButton& button) {
        return !button._animations.empty() && button._animations.front()->enabled();
    }
    int coins() const { return game().currency().Value; }
    int price() const {
        return ContextsExtensions::GetEntityWithSkinCost(game(), SkinType::Marble)->skinCost().Value;
    }
    std::string selected() const {
        return ContextsExtensions::GetEntityWithSkinSelected(game(), SkinType::Marble)->skinSelected().Id;
    }
    void UseTheme(const std::string& id) {
        AppEntity* theme = ContextsExtensions::GetEntityWithTheme(contexts().app(), id);
        ASSERT_NE(theme, nullptr) << id;
        contexts().config().ReplaceThemeConfig(theme->theme().Value);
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
    game().ReplaceCurrency(price() + 10);
    Step();
    Step();
    EXPECT_TRUE(Pulsing(*button));

    Click(Centre(Bounds(*skinObject)));
    SkinSelectorScreenView* screen = WaitForScreen();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 30; ++i) Step();
    Screenshot("1-light");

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
    Click(Centre(Bounds(screen->UnlockRandomButton->gameObject())));
    EXPECT_TRUE(screen->isRouletteRunning());
    ASSERT_TRUE(StepUntil([&] { return !screen->isRouletteRunning(); }, 300));
    Step();
    Screenshot("2-bought");
    EXPECT_EQ(selected(), "Sunny");
    EXPECT_EQ(coins(), before - firstPrice);
    EXPECT_GT(price(), firstPrice);
    EXPECT_EQ(screen->SkinCostText->Text(), std::to_string(price()));
    EXPECT_FALSE(screen->UnlockRandomButton->uiElement()->IsEnabled());

    // Back to the old skin with a tap on its cell.
    SkinSelectionView& classic = *screen->skinSelections().at("Classic");
    Click(Centre(Bounds(classic.gameObject())));
    EXPECT_EQ(selected(), "Classic");
    EXPECT_TRUE(classic.Selected->activeSelf());
    EXPECT_FALSE(screen->skinSelections().at("Sunny")->Selected->activeSelf());

    // Coins for a video: the test ad plays and is closed, then the coins are there.
    ASSERT_TRUE(StepUntil([&] { return contexts().app().isRewardedVideoAvailable(); }, 900));
    const int beforeVideo = coins();
    Click(Centre(Bounds(screen->GetMoneyThroughAdsButton->gameObject())));
    ASSERT_TRUE(StepUntil(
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
    Screenshot("3-dark");

    // Back in the menu the pulse follows the balance: the raised price is out of reach.
    EXPECT_EQ(Pulsing(*button), coins() >= price());
}

}  // namespace
