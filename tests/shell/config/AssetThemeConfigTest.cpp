#include "shell/config/AssetThemeConfig.hpp"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kThemes = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes";

// The file spells colours, eases and label styles as text; these are the conversions a typo-free file
// still depends on.
TEST(AssetThemeConfigTest, ReadsColoursEasesAndLabelStylesAsWritten) {
    const auto theme = AssetThemeConfig::Load(kThemes / "Default.json");

    EXPECT_EQ(theme->Id(), "Default");
    // "#1E22338C": the two-digit pairs are red, green, blue and alpha.
    EXPECT_EQ(theme->PopupBackground().Color,
              engine::Color(0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x8C / 255.0f));
    EXPECT_EQ(theme->PopupColor(), engine::Color::White());  // "#FFFFFF": opaque without an alpha pair
    EXPECT_EQ(theme->PopupAnimationEase(), engine::Ease::OutBack);
    EXPECT_EQ(theme->ScreenAnimationEase(), engine::Ease::OutCubic);
    EXPECT_EQ(theme->AccentButton().LabelStyle, UiLabelStyle::AccentButtonText);
    EXPECT_EQ(theme->SubtleButton().LabelStyle, UiLabelStyle::SubtleButtonText);
}

// The dark theme must actually be darker where the player looks: screen, popup panel and camera.
TEST(AssetThemeConfigTest, DarkThemeIsDarkerThanDefaultBehindTheText) {
    const auto light = AssetThemeConfig::Load(kThemes / "Default.json");
    const auto dark = AssetThemeConfig::Load(kThemes / "Dark.json");
    auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };

    EXPECT_EQ(dark->Id(), "Dark");
    EXPECT_LT(luminance(dark->Background().Color), luminance(light->Background().Color));
    EXPECT_LT(luminance(dark->PopupColor()), luminance(light->PopupColor()));
    EXPECT_LT(luminance(dark->CameraBackgroundColor()), luminance(light->CameraBackgroundColor()));
    EXPECT_GT(luminance(dark->Copy().Color), luminance(light->Copy().Color));
}

}  // namespace
