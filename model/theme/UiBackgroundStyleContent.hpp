#pragma once

#include <string>

#include "engine/scene/Color.hpp"

// A full-area background: a sprite tinted by a colour.
struct UiBackgroundStyleContent {
    std::string Sprite;
    engine::Color Color;
};
