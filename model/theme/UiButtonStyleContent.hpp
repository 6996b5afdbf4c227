#pragma once

#include <string>

#include "engine/scene/Color.hpp"
#include "model/theme/UiLabelStyle.hpp"

// A text button: its plate in three states, the look of its label and its click sound.
struct UiButtonStyleContent {
    std::string Sprite;
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    UiLabelStyle LabelStyle = UiLabelStyle::ButtonText;
    std::string Sound;
    float Pitch = 0.0f;  // 0: no pitched click sound
};
