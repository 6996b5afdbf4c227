#pragma once

#include <string>

#include "engine/scene/Color.hpp"

// A text look: font asset, colour and the largest size auto-sizing may pick.
struct UiLabelStyleContent {
    std::string Font;
    engine::Color Color;
    float MaxSize = 0.0f;
};
