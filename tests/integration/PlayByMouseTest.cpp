#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/startup/SplashScreenView.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "tests/integration/MouseDrivenTest.hpp"

namespace {

using namespace mousetest;

class PlayByMouseTest : public MouseDrivenTest {};

TEST_F(PlayByMouseTest, FirstRunPlaysLevelOneByMouseToTheLevelCompletePopup) {
    Step();
    EXPECT_NE(app->world().FindObjectOfType<SplashScreenView>(), nullptr) << "the first frame is the splash";
    Screenshot("1-splash");

    // The splash leaves and the main menu shows.
    MainMenuView* menu = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            menu = Shown<MainMenuView>("MainMenu");
            return menu != nullptr && app->world().FindObjectOfType<SplashScreenView>() == nullptr;
        },
        600));
    // A person waits for the menu to come to rest, its play button in the middle.
    ASSERT_NE(menu->PlayButton, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] { return std::abs(Centre(Bounds(menu->PlayButton->gameObject())).x - kWindow.x * 0.5f) < 2.0f; },
        120));
    const engine::Rect play = Bounds(menu->PlayButton->gameObject());
    // The play disc left of its glyph.
    const glm::vec2 disc = Centre(play) - glm::vec2(play.width * 0.3f, 0.0f);
    const engine::Color32 discColour = engine::Color32::From(menu->PlayButton->Image->Image->color());
    {
        // In the disc's own colour: the menu, not the splash.
        const engine::Color32 pixel = PixelAt(Screenshot("2-menu"), disc);
        EXPECT_TRUE(Near(pixel, discColour)) << Rgb(pixel) << " instead of " << Rgb(discColour);
    }

    Click(Centre(play));
    ASSERT_TRUE(StepUntil(
        [&] { return LevelReady() && app->world().FindObjectOfType<MainMenuView>() == nullptr; }, 900))
        << "the play button started no level";
    Step();
    {
        const engine::Bitmap& shot = Screenshot("3-level");
        const engine::Color32 pixel = PixelAt(shot, disc);
        EXPECT_FALSE(Near(pixel, discColour)) << "the menu has left: " << Rgb(pixel);
    }

    auto level = LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / "Level1.json");
    ASSERT_TRUE(level);
    ASSERT_EQ(level.value().hintDirections, std::vector<HintDirection>{HintDirection::Right});
    // Across the middle of the board, clear of the top bar, three times the swipe threshold.
    const glm::vec2 from{kWindow.x * 0.35f, kWindow.y * 0.45f};
    Drag(from, from + glm::vec2(90.0f, 0.0f));

    LevelCompletePopupView* popup = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            popup = Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName);
            return popup != nullptr;
        },
        1800))
        << "the drag did not win the level";
    EXPECT_TRUE(game().isLevelComplete());
    EXPECT_FALSE(game().isLevelFailed());
    // At rest after its show.
    for (int i = 0; i < 60; ++i) Step();

    engine::GameObject* panel = popup->gameObject().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect bounds = Bounds(*panel);
    EXPECT_NEAR(Centre(bounds).x, kWindow.x * 0.5f, 2.0f) << "the panel is centred";
    EXPECT_GT(bounds.width, kWindow.x * 0.7f);
    const engine::Bitmap& shot = Screenshot("4-level-complete");
    // The plate's colour inside its left margin, beside the buttons; the dim outside it.
    const glm::vec2 inside{bounds.x + 16.0f, Centre(bounds).y};
    const glm::vec2 outside{bounds.x * 0.5f, Centre(bounds).y};
    const engine::Color32 plate = PixelAt(shot, inside);
    const engine::Color32 expected = engine::Color32::From(panel->GetComponent<engine::Image>()->color());
    EXPECT_TRUE(Near(plate, expected)) << Rgb(plate) << " instead of " << Rgb(expected);
    const engine::Color32 dim = PixelAt(shot, outside);
    EXPECT_LT(Brightness(dim) + 60, Brightness(plate)) << "dimmed around the panel: " << Rgb(dim);
}

}  // namespace
