#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

#include "engine/scene/Color.hpp"
#include "screens/common/ViewLayout.hpp"

// The authored proportions of the widgets every screen builds from (assets/views/Widgets.json), in
// canvas units of the 1080 x 1920 reference unless a field says otherwise.
struct WidgetLayout {
    float LabelMinFontSize = 18.0f;
    float TextButtonPadding = 40.0f;
    float IconRingWidth = 8.0f;
    glm::vec2 SwitchSize{150.0f, 84.0f};
    float SwitchKnobSize = 68.0f;
    float SwitchTrackInset = 6.0f;
    // Fractions of the disc's diameter.
    float DiscGlyphSize = 0.6f;
    float DiscGlyphFontSize = 0.42f;
    float DiscGlyphOffsetX = 0.04f;
    engine::Color DiscGlyphColor{1.0f, 1.0f, 1.0f, 1.0f};
    float InGameLabelHeight = 56.0f;
    float InGameLabelOverhang = 110.0f;
    // The coin counter of the top bar; the level-complete popup puts its own at the same place, so
    // that the coins land on the one counter a player has seen all along.
    LayoutBox CoinCounter{{1.0f, 1.0f}, {-200.0f, -300.0f}, {300.0f, 100.0f}};
    float CoinCounterPlateAlpha = 0.1f;
    float CoinCounterIconSize = 76.0f;
    float CoinCounterFontSize = 54.0f;

    static WidgetLayout Load(const std::filesystem::path& file);
};
