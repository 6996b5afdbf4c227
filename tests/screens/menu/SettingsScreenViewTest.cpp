/*
 * Drives the settings screen with pointer presses and compares its switches with the settings held
 * in the audio, app and config contexts. Open requests the screen, runs the world for a second and
 * returns the built view; Press clicks a button at its centre and runs a few frames so that the
 * setting and then the switch can follow. The tests cover both directions, from button to setting
 * and from setting to switch, besides the vibration haptic and the consent button.
 */
#include "screens/menu/SettingsScreenView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/audio/AudioEventSystems.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/menu/MenuTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/modal/ModalSystems.hpp"

namespace {

// The real settings screen on the modal members of the application list, pressed through the pointer.
class SettingsScreenViewTest : public ::testing::Test {
protected:
    SettingsScreenViewTest() {
        ui.appCleanup = false;  // the haptic requests stay to be counted
        MenuTemplates::Register(ui.world, ui.contexts());
        // The consent choices open on the game canvas.
        GameEntity* gameCanvas = ui.contexts().game().CreateEntity();
        gameCanvas->isGameCanvas(true);
        gameCanvas->AddView(ui.canvasView);
        // An empty template is enough here, since the consent test looks for the request entity
        // and not for the popup's content.
        ui.Template("GdprOptOutPopup", [](engine::GameObject&) {});
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<AudioEventSystems>(ui.contexts());
        ui.Start();
    }
    SettingsScreenView* Open() {
        GameEntity* entity = ViewGameContextExtension::CreateModalCanvasView(
            ui.contexts().game(), "SettingsScreen", ui.canvasView, ModalCategory::Screen, false);
        ui.Run(1.0);
        // Yields null when no view was built or it is of another type, so callers assert on the
        // result before using it.
        return entity->hasView() ? dynamic_cast<SettingsScreenView*>(entity->view().Value) : nullptr;
    }
    void Press(UiButton* button) {
        const glm::vec2 at =
            button->gameObject().GetComponent<engine::RectTransform>()->WorldBounds().center();
        ui.input->Press(at).NextFrame().Release(at).NextFrame();
        ui.Run(3.0 / 60.0);
    }
    // Counts the success requests gathered in the App context since the test began, not those of
    // the last press; this works because the cleanup is switched off in the constructor.
    int SuccessHaptics() {
        int count = 0;
        for (AppEntity* entity : ui.contexts().app().GetEntities()) {
            count += entity->hasTapticNotificationFeedback() &&
                     entity->tapticNotificationFeedback().Value == NotificationFeedback::Success;
        }
        return count;
    }
    // Any theme other than "Default" counts as dark.
    bool Dark() { return ui.contexts().config().themeConfig().value->Id() != "Default"; }

    // The reference size: the canvas counts a unit per pixel, and the lowest row sits 1230 units down.
    uitest::UiTestWorld ui{glm::ivec2{1080, 1920}};
};

TEST_F(SettingsScreenViewTest, EachRowTogglesItsSettingBackAndForthAndItsSwitchFollows) {
    // Members are named by pointer-to-member, so the table can be built before a screen exists and
    // is applied to the opened one with settings->*row.button. The on function reads the setting
    // itself, which keeps it independent of the switch it is compared with.
    struct Row {
        const char* name;
        UiButton* SettingsScreenView::*button;
        UiSwitch* SettingsScreenView::*toggle;
        std::function<bool()> on;
    };
    const std::vector<Row> rows{
        {"sound", &SettingsScreenView::SoundButton, &SettingsScreenView::SoundSwitch,
         [&] { return !ui.contexts().audio().isMuted(); }},
        {"vibration", &SettingsScreenView::VibrationButton, &SettingsScreenView::VibrationSwitch,
         [&] { return ui.contexts().app().isVibrationEnabled(); }},
        {"dark theme", &SettingsScreenView::DarkThemeButton, &SettingsScreenView::DarkThemeSwitch,
         [&] { return Dark(); }},
    };
    SettingsScreenView* settings = Open();
    ASSERT_NE(settings, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UiSwitch* toggle = settings->*row.toggle;
        const bool initially = row.on();
        EXPECT_EQ(toggle->IsToggled(), initially) << "the switch starts at the setting";
        // Two presses per row: a setting that starts on must read off after the first and on after
        // the second, which also leaves it as it was for the next row.
        for (bool expected : {!initially, initially}) {
            Press(settings->*row.button);
            EXPECT_EQ(row.on(), expected);
            EXPECT_EQ(toggle->IsToggled(), expected);
        }
    }
    EXPECT_EQ(ui.contexts().config().themeConfig().value->Id(), "Default") << "twice back to the default";
}

TEST_F(SettingsScreenViewTest, OnlyTurningVibrationOnGivesASuccessHaptic) {
    // Starting from off makes the first press the one that turns vibration on.
    ui.contexts().app().isVibrationEnabled(false);
    SettingsScreenView* settings = Open();
    ASSERT_NE(settings, nullptr);
    Press(settings->VibrationButton);
    EXPECT_EQ(SuccessHaptics(), 1);
    Press(settings->VibrationButton);
    // The count is cumulative, so staying at 1 means that turning vibration off added no success
    // haptic.
    EXPECT_EQ(SuccessHaptics(), 1);
}

TEST_F(SettingsScreenViewTest, TheSwitchesFollowChangesMadeElsewhere) {
    SettingsScreenView* settings = Open();
    ASSERT_NE(settings, nullptr);
    // Muting is the inverse of the sound switch: isMuted true must show as a switch that is off.
    ui.contexts().audio().isMuted(true);
    ui.contexts().app().isVibrationEnabled(true);
    ui.UseTheme("Dark");
    ui.Run(1.0);
    EXPECT_FALSE(settings->SoundSwitch->IsToggled());
    EXPECT_TRUE(settings->VibrationSwitch->IsToggled());
    EXPECT_TRUE(settings->DarkThemeSwitch->IsToggled());
}

TEST_F(SettingsScreenViewTest, TheConsentButtonIsOnlyForPlayersUnderTheConsentRules) {
    for (bool affected : {false, true}) {
        SCOPED_TRACE(affected);
        // Set before Open, so the screen is built with the flag already in place.
        ui.contexts().app().isUserAffectedByGdpr(affected);
        SettingsScreenView* settings = Open();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GdprButton->gameObject().activeSelf(), affected);
        if (affected) {
            Press(settings->GdprButton);
            bool requested = false;
            for (GameEntity* entity : ui.contexts().game().GetEntities()) {
                requested = requested || (entity->hasAsset() && entity->asset().Value == "GdprOptOutPopup");
            }
            EXPECT_TRUE(requested) << "the consent choices open";
        }
        // Both passes share one world, so this screen is removed and given time to leave before
        // the next one opens.
        settings->LinkedEntity()->isDestroyed(true);
        ui.Run(1.0);
    }
}

}  // namespace
