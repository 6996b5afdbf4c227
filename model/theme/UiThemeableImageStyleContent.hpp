#pragma once

#include "engine/scene/Color.hpp"

// The tint of a themed image.
struct UiThemeableImageStyleContent {
    engine::Color Color;
};
