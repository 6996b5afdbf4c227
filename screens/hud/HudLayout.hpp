#pragma once

#include <filesystem>

#include "screens/common/ViewLayout.hpp"

// The authored layout of the top bar and the bottom bar (assets/views/Hud.json), in canvas units of
// the 1080 x 1920 reference. The coin counter is placed by the shared widget layout.
struct HudLayout {
    LayoutBox RestartButton{{0.0f, 1.0f}, {120.0f, -130.0f}, {140.0f, 140.0f}};
    LayoutBox PauseButton{{1.0f, 1.0f}, {-120.0f, -130.0f}, {140.0f, 140.0f}};
    LayoutBox LevelLabel{{0.5f, 1.0f}, {0.0f, -130.0f}, {600.0f, 120.0f}};
    LayoutBox HintButton{{0.5f, 0.0f}, {-300.0f, 200.0f}, {170.0f, 240.0f}};
    LayoutBox UndoButton{{0.5f, 0.0f}, {0.0f, 200.0f}, {170.0f, 240.0f}};
    LayoutBox SkipButton{{0.5f, 0.0f}, {300.0f, 200.0f}, {170.0f, 240.0f}};

    static HudLayout Load(const std::filesystem::path& file);
};
