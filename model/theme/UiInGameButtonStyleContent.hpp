#pragma once

#include <string>

#include "engine/scene/Color.hpp"

// A bottom-bar button: its sound, tints and the group alpha while pressed or disabled.
struct UiInGameButtonStyleContent {
    std::string Sound;
    engine::Color BorderColor;
    engine::Color IconColor;
    engine::Color LabelColor;
    float AlphaOnPress = 1.0f;    // 0..1
    float AlphaOnDisable = 1.0f;  // 0..1
};
