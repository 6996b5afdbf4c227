#pragma once

#include <filesystem>

#include <glm/glm.hpp>

#include "engine/scene/Color.hpp"

// The authored layout of the popups (assets/views/Popups.json), in canvas units. A missing or broken
// file is logged and the built-in values below hold.
struct PopupLayout {
    engine::Color DimColor{0.106f, 0.122f, 0.169f, 0.6f};
    glm::vec2 PanelSize{908.0f, 1080.0f};
    float PanelOffsetY = -60.0f;
    float EmojiSize = 340.0f;
    float TitleFontSize = 110.0f;
    float CopyFontSize = 52.0f;
    glm::vec2 ButtonSize{660.0f, 168.0f};
    float ButtonFontSize = 62.0f;
    float ButtonSpacing = 44.0f;
    float CoinSize = 84.0f;
    float RewardFontSize = 96.0f;

    static PopupLayout Load(const std::filesystem::path& file);
};
