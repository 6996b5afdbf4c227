/*
 * Checks that settings changed by mouse survive a restart. A first desktop session flips three
 * switches, the preference store is then opened on its own to read what was written, and a second
 * session on the same folder must show the flipped state. Each user of the folder lives in its own
 * block, so it is closed before the next one opens the same store.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/menu/SettingsScreenView.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"

namespace {

// Returns null if the menu or the settings screen does not show within its step limit or the click
// fails, so callers must check the result.
SettingsScreenView* OpenSettings(DesktopSession& session) {
    MainMenuView* menu = nullptr;
    // The order matters: the click dereferences the menu, which is set only when the wait before
    // it succeeded.
    if (!session.StepUntil([&] { return (menu = session.Shown<MainMenuView>("MainMenu")); }, 600) ||
        !session.ClickWhenAtRest(menu->SettingsButton->gameObject())) {
        return nullptr;
    }
    SettingsScreenView* settings = nullptr;
    // The result of the wait can be dropped, because after a timeout the last poll has left the
    // pointer null.
    session.StepUntil([&] { return (settings = session.Shown<SettingsScreenView>("SettingsScreen")); }, 120);
    return settings;
}

// Every switch of the settings screen, pressed by mouse, is stored at once and is what the next start
// of the program shows.
TEST(SettingsPersistenceTest, EverySwitchIsStoredAndShownByTheNextStart) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rollway-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        DesktopSession first("SettingsFirstRun", folder);
        ASSERT_TRUE(first.ready());
        SettingsScreenView* settings = OpenSettings(first);
        ASSERT_NE(settings, nullptr);
        // A fresh player: sound and vibration on, the default theme.
        EXPECT_TRUE(settings->SoundSwitch->IsToggled());
        EXPECT_TRUE(settings->VibrationSwitch->IsToggled());
        EXPECT_FALSE(settings->DarkThemeSwitch->IsToggled());
        // The clicks go to the row buttons while the state is read from the switches; one click
        // per row flips each setting once from its default.
        for (UiButton* row : {settings->SoundButton, settings->VibrationButton, settings->DarkThemeButton}) {
            ASSERT_TRUE(first.ClickWhenAtRest(row->gameObject()));
        }
        first.Step();
        EXPECT_TRUE(first.contexts().audio().isMuted());
        EXPECT_FALSE(first.contexts().app().isVibrationEnabled());
        EXPECT_EQ(first.contexts().config().themeConfig().value->Id(), "Dark");
    }
    {
        engine::SqlitePreferenceStore stored(folder);
        // The fallback of -1 is neither 0 nor 1, so a missing key fails the check. Sound is stored
        // inverted: switched off it gives 1, while vibration switched off gives 0.
        EXPECT_EQ(stored.GetInt(PreferenceKeys::AudioMuted, -1), 1);
        EXPECT_EQ(stored.GetInt(PreferenceKeys::VibrationEnabled, -1), 0);
        EXPECT_EQ(stored.GetString(PreferenceKeys::ThemeId), "Dark");
    }
    {
        DesktopSession second("SettingsSecondRun", folder);
        ASSERT_TRUE(second.ready());
        SettingsScreenView* settings = OpenSettings(second);
        ASSERT_NE(settings, nullptr);
        // Each expectation is the opposite of the fresh state seen in the first session, so
        // falling back to defaults cannot pass.
        EXPECT_FALSE(settings->SoundSwitch->IsToggled());
        EXPECT_FALSE(settings->VibrationSwitch->IsToggled());
        EXPECT_TRUE(settings->DarkThemeSwitch->IsToggled());
        EXPECT_TRUE(second.contexts().audio().isMuted());
        EXPECT_EQ(second.contexts().config().themeConfig().value->Id(), "Dark");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
