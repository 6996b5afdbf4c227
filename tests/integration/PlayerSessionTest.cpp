/*
 * Walks one session through a win, a pause, a theme change, a resumed level and a lost one, so
 * each stage starts from the state the stage before it left behind. Session helpers supply the
 * input and bounded waits; the test checks views, game state, stored preferences and screenshot
 * colours against each other. Views are looked up again when a screen reopens. Sample points and
 * colours from early screens are kept and compared with later ones, which makes the order of the
 * stages part of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/startup/SplashScreenView.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/hud/GameUiView.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/menu/SettingsScreenView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

using pixels::Brightness;
using pixels::Near;
using pixels::Rgb;

constexpr glm::ivec2 kWindow = DesktopSession::kWindow;

// The object must carry an Image itself; children are not searched.
engine::Color32 ColourOf(const engine::GameObject& object) {
    return engine::Color32::From(object.GetComponent<engine::Image>()->color());
}

// The plate of a popup at rest: centred, in its own colour inside its margin, the dim around it.
void ExpectPopupPanel(const engine::Bitmap& shot, engine::GameObject& popup) {
    engine::GameObject* panel = popup.FindChild("Panel");
    // A missing panel ends only this helper. The failure is recorded, but the calling test goes on
    // to its next step.
    ASSERT_NE(panel, nullptr);
    const engine::Rect bounds = Bounds(*panel);
    EXPECT_NEAR(bounds.center().x, kWindow.x * 0.5f, 2.0f) << "the panel is centred";
    const glm::vec2 inside{bounds.x + 16.0f, bounds.center().y};
    // With a panel starting at x 70, the plate is sampled at x 86 and the dim at x 35. Both lie at
    // the panel's middle height, so only the side margins matter.
    const glm::vec2 outside{bounds.x * 0.5f, bounds.center().y};
    const engine::Color32 plate = DesktopSession::PixelAt(shot, inside);
    EXPECT_TRUE(Near(plate, ColourOf(*panel))) << Rgb(plate) << " instead of " << Rgb(ColourOf(*panel));
    const engine::Color32 dim = DesktopSession::PixelAt(shot, outside);
    EXPECT_LT(Brightness(dim) + 40, Brightness(plate)) << "dimmed around the panel: " << Rgb(dim);
}

// A person's first session, through the desktop loop and only by mouse and keys: the first level won,
// a pause into the settings for the dark theme and back, and a level lost on purpose and restarted.
TEST(PlayerSessionTest, FirstSessionWinsPausesSwitchesThemeAndRestartsAFailedLevel) {
    DesktopSession session("PlayerSession");
    ASSERT_TRUE(session.ready());
    GameContext& game = session.game();
    ASSERT_TRUE(session.Step());
    ASSERT_NE(session.app().world().FindObjectOfType<SplashScreenView>(), nullptr);

    // The splash leaves and the main menu shows at once.
    MainMenuView* menu = nullptr;
    ASSERT_TRUE(session.StepUntil(
        [&] {
            menu = session.Shown<MainMenuView>("MainMenu");
            return menu != nullptr && session.app().world().FindObjectOfType<SplashScreenView>() == nullptr;
        },
        600));
    ASSERT_NE(menu->PlayButton, nullptr);
    // Checked in the very frame in which the wait above ended, without waiting for rest. A menu
    // still sliding would be more than 2 pixels away from x 270 here.
    EXPECT_NEAR(Bounds(menu->PlayButton->gameObject()).center().x, kWindow.x * 0.5f, 2.0f)
        << "the first menu of a run does not slide in";
    session.Step();
    const engine::Rect play = Bounds(menu->PlayButton->gameObject());
    // Lies 30 percent of the button's width left of its centre, 60 pixels for a button 200 wide.
    // The same point is sampled again over the level and over the paused menu.
    const glm::vec2 disc = play.center() - glm::vec2(play.width * 0.3f, 0.0f);
    const engine::Color32 discColour = engine::Color32::From(menu->PlayButton->Image->Image->color());
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("1-menu"), disc);
        EXPECT_TRUE(Near(pixel, discColour)) << "the menu, not the splash: " << Rgb(pixel);
    }

    // Play, and the first level won by its stored solution.
    ASSERT_TRUE(session.ClickWhenAtRest(menu->PlayButton->gameObject()));
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(0); }, 900)) << "play started no level";
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("2-level1"), disc);
        EXPECT_FALSE(Near(pixel, discColour)) << "the menu has left: " << Rgb(pixel);
    }
    // A new player may have no currency component yet, which counts as zero coins.
    const int coinsBefore = game.hasCurrency() ? game.currency().Value : 0;
    ASSERT_TRUE(session.SolveLevel(0));

    LevelCompletePopupView* complete = nullptr;
    ASSERT_TRUE(session.StepUntil(
        [&] { return (complete = session.Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName)); },
        600));
    ASSERT_NE(complete->ContinueButton, nullptr);
    ASSERT_TRUE(session.WaitAtRest(complete->ContinueButton->gameObject()));
    // Read while the popup is at rest and before continue is clicked, because the balance check
    // after the click needs this amount.
    const int offer = complete->BonusCurrency->currency();
    EXPECT_GE(offer, session.app().configs().GameConfig->CurrencyFromLevelCompleteMin());
    EXPECT_LE(offer, session.app().configs().GameConfig->CurrencyFromLevelCompleteMax());
    ASSERT_NE(complete->BonusCurrency->BonusCurrency, nullptr);
    // Searches for the number within the text, so a sign or a label around it does not matter: an
    // offer of 30 is found in "+30".
    EXPECT_NE(complete->BonusCurrency->BonusCurrency->Text().find(std::to_string(offer)), std::string::npos)
        << "the popup shows its coins: " << complete->BonusCurrency->BonusCurrency->Text();
    ExpectPopupPanel(session.Screenshot("3-level-complete"), complete->gameObject());

    // Continue: the coins are paid and the second level starts.
    ASSERT_TRUE(session.ClickWhenAtRest(complete->ContinueButton->gameObject()));
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(1); }, 900)) << "continue started no level";
    // The next level can be ready while the popup still covers it. Waiting for the open board
    // keeps the popup out of the screenshot and away from the pause button.
    ASSERT_TRUE(session.StepUntil([&] { return session.BoardOpen(); }, 120)) << "the popup stays";
    session.Step();
    EXPECT_EQ(game.currency().Value, coinsBefore + offer);
    // Winning level index 0 stores 1, the index of the next level. The fallback of -1 makes a
    // value that was never stored fail too.
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::HighestLevel, -1), 1);
    // Beside the board, in the light theme.
    const glm::vec2 beside{4.0f, kWindow.y * 0.5f};
    // Keeps the light colour at x 4, half way up the window, for the comparison once the dark
    // theme is on.
    const engine::Color32 lightBeside = DesktopSession::PixelAt(session.Screenshot("4-level2"), beside);

    // Pause: the main menu slides in over the level.
    GameUiView* bar = session.app().world().FindObjectOfType<GameUiView>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(session.ClickWhenAtRest(bar->PauseButton->gameObject()));
    // The condition assigns menu again, so the view shown by the pause is used from here on and
    // not the pointer from the start of the session. The assignment's value is the result: a null
    // pointer keeps the wait going.
    ASSERT_TRUE(session.StepUntil([&] { return (menu = session.Shown<MainMenuView>("MainMenu")); }, 120))
        << "pause opened no menu";
    EXPECT_TRUE(session.contexts().gameState().isPause());
    ASSERT_TRUE(session.WaitAtRest(menu->PlayButton->gameObject()));
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("5-paused"), disc);
        EXPECT_TRUE(Near(pixel, discColour)) << "the paused menu over the level: " << Rgb(pixel);
    }
    ASSERT_TRUE(session.ClickWhenAtRest(menu->SettingsButton->gameObject()));

    // The settings screen, the dark theme switched on by its row.
    const auto background = [&] {
        // Looks up the current theme at each call, so the same lambda gives the light colour
        // before the switch and the dark one after it.
        return engine::Color32::From(session.contexts().config().themeConfig().value->Background().Color);
    };
    // The screen's own background near its bottom edge, clear of every button.
    const glm::vec2 top{kWindow.x * 0.5f, kWindow.y * 0.04f};
    SettingsScreenView* settings = nullptr;
    ASSERT_TRUE(session.StepUntil(
        [&] { return (settings = session.Shown<SettingsScreenView>("SettingsScreen")); }, 120))
        << "the settings button opened nothing";
    ASSERT_NE(settings->DarkThemeButton, nullptr);
    EXPECT_FALSE(settings->DarkThemeSwitch->IsToggled());
    ASSERT_TRUE(session.WaitAtRest(settings->DarkThemeButton->gameObject()));
    // Taken before the click on the theme row, since it is the light side of the brightness
    // comparison below.
    const engine::Color32 light = DesktopSession::PixelAt(session.Screenshot("6-settings"), top);
    EXPECT_TRUE(Near(light, background(), 4)) << Rgb(light) << " instead of " << Rgb(background());
    ASSERT_TRUE(session.ClickWhenAtRest(settings->DarkThemeButton->gameObject()));
    // Ten frames are enough only for a change that follows the click almost at once; a theme
    // applied later, such as on closing the screen, would fail here.
    ASSERT_TRUE(session.StepUntil(
        [&] { return session.contexts().config().themeConfig().value->Id() == "Dark"; }, 10));
    EXPECT_TRUE(settings->DarkThemeSwitch->IsToggled());
    ASSERT_TRUE(session.WaitAtRest(settings->DarkThemeSwitch->gameObject()));
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("7-settings-dark"), top);
        EXPECT_TRUE(Near(pixel, background(), 4)) << Rgb(pixel) << " instead of " << Rgb(background());
        // Matching the theme's colour alone would not show that it is dark. If the light sample
        // has a brightness of 720, this one must be under 420.
        EXPECT_LT(Brightness(pixel) + 300, Brightness(light)) << "the dark theme is dark: " << Rgb(pixel);
    }
    EXPECT_EQ(engine::Preferences::Current().GetString(PreferenceKeys::ThemeId), "Dark");

    // Escape goes back to the paused menu, now dark; play resumes the same level.
    session.PressKey(SDLK_ESCAPE);
    // The menu is looked up only once the settings are gone, so menu changes in the same frame
    // that ends the wait.
    ASSERT_TRUE(session.StepUntil(
        [&] {
            return session.Shown<SettingsScreenView>("SettingsScreen") == nullptr &&
                   (menu = session.Shown<MainMenuView>("MainMenu")) != nullptr;
        },
        120))
        << "Escape did not close the settings";
    ASSERT_TRUE(session.WaitAtRest(menu->PlayButton->gameObject()));
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("8-menu-dark"), top);
        // Sampled where the settings screen was, and compared with the theme in force now, so the
        // menu must have taken up the change made on another screen.
        EXPECT_TRUE(Near(pixel, background(), 4)) << "the menu in the dark theme: " << Rgb(pixel);
    }
    ASSERT_TRUE(session.ClickWhenAtRest(menu->PlayButton->gameObject()));
    // Leaving the pause state is not enough: the menu must also be off the board before the
    // level's picture is taken.
    ASSERT_TRUE(session.StepUntil(
        [&] { return !session.contexts().gameState().isPause() && session.BoardOpen(); }, 120))
        << "play did not resume";
    EXPECT_TRUE(session.LevelReady(1)) << "the paused level goes on";
    {
        const engine::Color32 pixel = DesktopSession::PixelAt(session.Screenshot("9-level2-dark"), beside);
        // Same point as in the light screenshot of this level. The level was already on screen
        // when the theme changed, so this shows a running level being recoloured.
        EXPECT_LT(Brightness(pixel) + 300, Brightness(lightBeside))
            << "the board's surroundings in the dark theme: " << Rgb(pixel) << " after " << Rgb(lightBeside);
    }

    // Two levels more, then the fourth lost on purpose: the player's marble into the near goal while
    // the other marble still waits outside its own.
    for (int level = 1; level < 3; ++level) {
        // Level indices start at zero: 1 and 2 are the second and third levels, and index 3 is the
        // fourth.
        ASSERT_TRUE(session.SolveLevel(level));
        ASSERT_TRUE(session.StepUntil(
            [&] {
                return (complete = session.Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName));
            },
            600));
        ASSERT_TRUE(session.ClickWhenAtRest(complete->ContinueButton->gameObject()));
    }
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(3); }, 900));
    // Readiness and an open board are waited for separately, because a swipe made under a closing
    // popup might not reach the marbles.
    ASSERT_TRUE(session.StepUntil([&] { return session.BoardOpen(); }, 600));
    session.Swipe(HintDirection::Left);
    LevelFailPopupView* fail = nullptr;
    ASSERT_TRUE(session.StepUntil(
        [&] { return (fail = session.Shown<LevelFailPopupView>(LevelFailPopupView::AssetName)); }, 1800))
        << "the wrong swipe did not lose the level";
    EXPECT_TRUE(game.isLevelFailed());
    // Both flags are checked, so a level that counts as won and lost at once does not pass.
    EXPECT_FALSE(game.isLevelComplete());
    ASSERT_TRUE(session.WaitAtRest(fail->ContinueButton->gameObject()));
    ExpectPopupPanel(session.Screenshot("10-level-fail"), fail->gameObject());

    // The fail popup's button starts the same level afresh.
    ASSERT_TRUE(session.ClickWhenAtRest(fail->ContinueButton->gameObject()));
    // LevelReady(3) names the level that was just lost, so moving on to another one would time
    // out. The popup must also be inactive before the restart counts.
    ASSERT_TRUE(session.StepUntil(
        [&] { return session.LevelReady(3) && !fail->gameObject().activeInHierarchy(); }, 900))
        << "the fail popup did not restart the level";
    EXPECT_NE(game.controlledByPlayerEntity(), nullptr);
    EXPECT_FALSE(game.isLevelFailed());
    // Three wins, at indices 0, 1 and 2, have brought the stored value to 3. Losing and restarting
    // index 3 must neither raise nor lower it.
    EXPECT_EQ(engine::Preferences::Current().GetInt(PreferenceKeys::HighestLevel, -1), 3);
    session.Screenshot("11-restarted");
}

}  // namespace
