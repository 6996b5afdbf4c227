/*
 * Follows a first run from the splash through the menu and the first level to its completion
 * popup, using mouse input alone. Waits are bounded by a number of frames, so a screen that does
 * not come fails the test instead of hanging it. Game state tells when a stage is reached, and
 * sampled screenshot colours then show that it was really drawn. Positions and colours are taken
 * from the live views once they rest, and some are kept to prove later that a view has left the
 * screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/SplashScreenView.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"
#include "gameplay/tutorial/TutorialView.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiImage.hpp"

namespace {

using pixels::Brightness;
using pixels::Near;
using pixels::Rgb;

constexpr glm::ivec2 kWindow = DesktopSession::kWindow;

class PlayByMouseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ready()); }

    void Step() { ASSERT_TRUE(session.Step()) << "the loop stopped"; }

    DesktopSession session{"PlayByMouse"};
};

TEST_F(PlayByMouseTest, FirstRunPlaysLevelOneByMouseToTheLevelCompletePopup) {
    Step();
    EXPECT_NE(session.app().world().FindObjectOfType<SplashScreenView>(), nullptr)
        << "the first frame is the splash";
    session.Screenshot("1-splash");

    // The splash leaves and the main menu shows.
    MainMenuView* menu = nullptr;
    // The menu can be found while the splash still exists, so both conditions must hold in the
    // same frame. The condition also assigns menu, which is valid once the wait succeeds.
    ASSERT_TRUE(session.StepUntil(
        [&] {
            menu = session.Shown<MainMenuView>("MainMenu");
            return menu != nullptr && session.app().world().FindObjectOfType<SplashScreenView>() == nullptr;
        },
        600));
    // A person waits for the menu to come to rest, its play button in the middle.
    ASSERT_NE(menu->PlayButton, nullptr);
    // The centre has to come within 2 pixels of x 270. The button is measured only after that,
    // because a sliding one would put the click and the colour sample in the wrong place.
    ASSERT_TRUE(session.StepUntil(
        [&] { return std::abs(Bounds(menu->PlayButton->gameObject()).center().x - kWindow.x * 0.5f) < 2.0f; },
        120));
    const engine::Rect play = Bounds(menu->PlayButton->gameObject());
    // The play disc left of its glyph.
    const glm::vec2 disc = play.center() - glm::vec2(play.width * 0.3f, 0.0f);
    // Copied now, as it is compared again after the menu view has gone.
    const engine::Color32 discColour = engine::Color32::From(menu->PlayButton->Image->Image->color());
    {
        // In the disc's own colour: the menu, not the splash.
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("2-menu"), disc);
        EXPECT_TRUE(Near(pixel, discColour)) << Rgb(pixel) << " instead of " << Rgb(discColour);
    }

    session.Click(play.center());
    ASSERT_TRUE(session.StepUntil(
        [&] {
            return session.LevelReady(0) && session.app().world().FindObjectOfType<MainMenuView>() == nullptr;
        },
        900))
        << "the play button started no level";
    Step();
    {
        const engine::Bitmap& shot = session.Screenshot("3-level");
        // Sampled at the point where the menu's disc was, so finding its colour again would mean
        // that the menu is still drawn.
        const engine::Color32 pixel = DesktopSession::PixelAt(shot, disc);
        EXPECT_FALSE(Near(pixel, discColour)) << "the menu has left: " << Rgb(pixel);
    }

    // The first level's hint runs by itself: after its first second the hand presses on the marble.
    TutorialView* hand = session.app().world().FindObjectOfType<TutorialView>(true);
    ASSERT_NE(hand, nullptr);
    // The press is recognised by the hand's sprite changing to _fingerDown, which must happen
    // within 180 frames.
    ASSERT_TRUE(session.StepUntil([&] { return hand->_hand->sprite() == hand->_fingerDown; }, 180));
    for (int i = 0; i < 10; ++i) Step();
    {
        const engine::Bitmap& shot = session.Screenshot("3-hint");
        const engine::Color32 skin = engine::Color32::From(TutorialHandLook::Current().Skin);
        int skinPixels = 0;
        // Counting over the whole frame needs no position for the hand. The 400 pixels asked for
        // are under a thousandth of the 518400 in a 540 by 960 window.
        for (const engine::Color32& pixel : shot.pixels()) {
            skinPixels += Near(pixel, skin, 24) ? 1 : 0;
        }
        EXPECT_GT(skinPixels, 400) << "the hand is drawn over the board";
    }

    auto level = LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / "Level1.json");
    ASSERT_TRUE(level);
    // The drag below goes to the right whatever the file says, so the stored solution must be
    // exactly that one move.
    ASSERT_EQ(level.value().hintDirections, std::vector<HintDirection>{HintDirection::Right});
    // Across the middle of the board, clear of the top bar, three times the swipe threshold.
    const glm::vec2 from{kWindow.x * 0.35f, kWindow.y * 0.45f};
    // Runs from (189, 432) to (279, 432), with no vertical part that could make the direction
    // doubtful.
    session.Drag(from, from + glm::vec2(90.0f, 0.0f));

    LevelCompletePopupView* popup = nullptr;
    ASSERT_TRUE(session.StepUntil(
        [&] {
            popup = session.Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName);
            return popup != nullptr;
        },
        1800))
        << "the drag did not win the level";
    EXPECT_TRUE(session.game().isLevelComplete());
    EXPECT_FALSE(session.game().isLevelFailed());
    // At rest after its show.
    for (int i = 0; i < 60; ++i) Step();

    engine::GameObject* panel = popup->gameObject().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect bounds = Bounds(*panel);
    EXPECT_NEAR(bounds.center().x, kWindow.x * 0.5f, 2.0f) << "the panel is centred";
    EXPECT_GT(bounds.width, kWindow.x * 0.7f);
    const engine::Bitmap& shot = session.Screenshot("4-level-complete");
    // The plate's colour inside its left margin, beside the buttons; the dim outside it.
    const glm::vec2 inside{bounds.x + 16.0f, bounds.center().y};
    // Half way between the window's edge and the panel. A centred panel 400 wide starts at x 70,
    // which puts the two samples at x 86 and x 35.
    const glm::vec2 outside{bounds.x * 0.5f, bounds.center().y};
    const engine::Color32 plate = DesktopSession::PixelAt(shot, inside);
    const engine::Color32 expected = engine::Color32::From(panel->GetComponent<engine::Image>()->color());
    EXPECT_TRUE(Near(plate, expected)) << Rgb(plate) << " instead of " << Rgb(expected);
    const engine::Color32 dim = DesktopSession::PixelAt(shot, outside);
    // The margin keeps a barely darker surround from passing: beside a plate of brightness 700 the
    // dim must stay below 640.
    EXPECT_LT(Brightness(dim) + 60, Brightness(plate)) << "dimmed around the panel: " << Rgb(dim);
}

}  // namespace
