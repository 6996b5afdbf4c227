#pragma once

#include <filesystem>

#include "screens/common/ViewLayout.hpp"

// The authored layout of the main menu and the settings screen (assets/views/Menu.json), in canvas
// units of the 1080 x 1920 reference. Round buttons take the width of their box as their diameter.
struct MenuLayout {
    LayoutBox Title{{0.5f, 0.5f}, {0.0f, 480.0f}, {1000.0f, 240.0f}};
    float TitleFontSize = 150.0f;
    LayoutBox PlayButton{{0.5f, 0.5f}, {0.0f, -60.0f}, {380.0f, 380.0f}};
    LayoutBox PlayLabel{{0.5f, 0.5f}, {0.0f, -340.0f}, {600.0f, 110.0f}};
    float PlayLabelFontSize = 72.0f;
    LayoutBox SettingsButton{{0.5f, 0.0f}, {-260.0f, 240.0f}, {160.0f, 160.0f}};
    LayoutBox SkinButton{{0.5f, 0.0f}, {0.0f, 240.0f}, {160.0f, 160.0f}};
    LayoutBox RateButton{{0.5f, 0.0f}, {260.0f, 240.0f}, {160.0f, 160.0f}};
    LayoutBox GdprReminderButton{{0.5f, 1.0f}, {0.0f, -140.0f}, {720.0f, 120.0f}};

    LayoutBox BackButton{{0.0f, 1.0f}, {120.0f, -150.0f}, {140.0f, 140.0f}};
    LayoutBox SettingsTitle{{0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 140.0f}};
    LayoutBox SoundRow{{0.5f, 1.0f}, {0.0f, -420.0f}, {880.0f, 160.0f}};
    LayoutBox VibrationRow{{0.5f, 1.0f}, {0.0f, -610.0f}, {880.0f, 160.0f}};
    LayoutBox DarkThemeRow{{0.5f, 1.0f}, {0.0f, -800.0f}, {880.0f, 160.0f}};
    float RowInset = 56.0f;
    LayoutBox SettingsRateButton{{0.5f, 1.0f}, {0.0f, -1040.0f}, {880.0f, 160.0f}};
    LayoutBox SettingsGdprButton{{0.5f, 1.0f}, {0.0f, -1230.0f}, {880.0f, 160.0f}};

    static MenuLayout Load(const std::filesystem::path& file);
};
