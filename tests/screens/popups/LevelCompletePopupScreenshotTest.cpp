#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/render/Bitmap.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/PopupLayout.hpp"
#include "tests/screens/popups/PopupWorld.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

using popuptest::PopupWorld;
using uitest::Near;

// The level-complete popup drawn by the software renderer at half the reference resolution, over the
// theme's backdrop, checked at the places that carry its look.
TEST(LevelCompletePopupScreenshotTest, DrawsTheDimmedBoardThePanelTheOfferAndTheButtons) {
    PopupWorld world({540, 960});
    auto& scaler = world.ui.canvas->AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution({1080.0f, 1920.0f});
    scaler.matchWidthOrHeight(0.5f);
    const IThemeConfig& theme = world.ui.contexts().config().theme();
    engine::GameObject& backdrop = world.ui.world.CreateObject("Backdrop", world.ui.canvas);
    auto& rect = engine::RectTransform::Ensure(backdrop);
    rect.anchorMin({0.0f, 0.0f});
    rect.anchorMax({1.0f, 1.0f});
    backdrop.AddComponent<engine::Image>().color(theme.Background().Color);
    std::ifstream file(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "text" / "base.txt");
    std::stringstream base;
    base << file.rdbuf();
    world.UseTexts(base.str());
    world.game().ReplaceCurrentLevel(3);  // the x10 offer

    GameEntity* entity = world.Open(LevelCompletePopupView::AssetName);
    auto* view = world.View<LevelCompletePopupView>(entity);
    ASSERT_NE(view, nullptr);
    // Between loops of the emoji's jump, when it sits on the panel's edge.
    world.ui.Run(view->emojiSequence().Duration(false) * 3.0f - 1.0f);

    // A window pixel of a point of the panel, given from the middle of its top edge: the window is half
    // the reference, so a canvas unit is half a pixel.
    const PopupLayout layout;
    const PopupLayout::LevelCompleteParts& parts = layout.LevelComplete;
    const auto onPanel = [&](glm::vec2 fromTop) {
        const float top = layout.PanelOffsetY + parts.PanelHeight * 0.5f;
        return glm::ivec2(static_cast<int>(270.0f + fromTop.x / 2.0f),
                          static_cast<int>(480.0f + (top + fromTop.y) / 2.0f));
    };
    const auto pixel = [&](glm::ivec2 at) { return world.rendered.PixelAt(at.x, at.y); };

    const auto white = engine::Color32(255, 255, 255);
    // Left of the panel's centre, between the payout and the buttons: the white popup plate.
    EXPECT_TRUE(Near(world.rendered.PixelAt(270 - 200, 450), white));
    // Corners of the screen: the dim over the backdrop, darker than the backdrop itself.
    const engine::Color32 corner = world.rendered.PixelAt(6, 6);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 140);
    // The video offer is purple, the continue button the theme's accent.
    const engine::Color32 offer = pixel(onPanel({-300.0f, parts.BonusButton.Position.y}));
    EXPECT_GT(offer.b, offer.g + 40) << int(offer.r) << "," << int(offer.g) << "," << int(offer.b);
    const engine::Color32 accent = pixel(onPanel({-300.0f, parts.ContinueButton.Position.y}));
    EXPECT_GT(accent.r, accent.b + 40) << int(accent.r) << "," << int(accent.g) << "," << int(accent.b);
    // The gold coin left of the base payout.
    const engine::Color32 coin = pixel(onPanel(parts.RewardCoin.Position));
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 120);
    EXPECT_EQ(view->BonusCurrency->multiplier(), 10);

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "LevelCompletePopup.png";
    ASSERT_TRUE(world.rendered.device->lastFrame()->SavePng(shot));
    std::cout << "screenshot: " << shot << "\n";
}

}  // namespace
