#pragma once

#include <string>

#include "engine/scene/Color.hpp"

// An icon button: its tint in three states and its click sound.
struct UiImageButtonStyleContent {
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    std::string Sound;
    float Pitch = 0.0f;  // 0: no pitched click sound
};
