#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Color.hpp"
#include "screens/common/ViewLayout.hpp"

// The authored layout of the skin screen and the menu's skin button (assets/views/SkinScreen.json), in
// canvas units of the portrait reference. A missing or broken file is logged and these values hold.
struct SkinScreenLayout {
    int Columns = 3;
    float GridTop = 300.0f;
    float GridWidth = 900.0f;
    float CellSize = 230.0f;
    float RowSpacing = 26.0f;
    float MarbleSize = 150.0f;
    float MarbleOffsetY = 20.0f;
    float OutlineThickness = 5.0f;
    float BorderThickness = 12.0f;
    engine::Color BorderColor{1.0f, 0.784f, 0.239f, 1.0f};
    engine::Color LockShade{0.106f, 0.122f, 0.169f, 0.55f};
    float LockSize = 70.0f;
    float SelectedBadgeSize = 64.0f;
    engine::Color SelectedColor{0.184f, 0.749f, 0.443f, 1.0f};
    float LevelTextFontSize = 37.0f;
    float LevelTextMinFontSize = 24.0f;
    // On the cell, from its bottom edge.
    LayoutBox LevelText{{0.5f, 0.0f}, {0.0f, 26.0f}, {214.0f, 44.0f}};
    LayoutBox BackButton{{0.0f, 1.0f}, {120.0f, -150.0f}, {140.0f, 140.0f}};
    LayoutBox Title{{0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 140.0f}};
    float TitleFontSize = 84.0f;
    glm::vec2 ButtonSize{470.0f, 180.0f};
    float ButtonFontSize = 46.0f;
    float ButtonMinFontSize = 28.0f;
    float ButtonBottom = 150.0f;
    float CoinSize = 56.0f;
    glm::vec2 CounterSize{260.0f, 110.0f};
    std::string MenuButtonIcon = "SkinIconClassic";

    static SkinScreenLayout Load(const std::filesystem::path& file);
};
