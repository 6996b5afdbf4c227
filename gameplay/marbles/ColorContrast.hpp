#pragma once

#include "engine/scene/Color.hpp"

// How well two colours tell apart on screen, by the WCAG 2.1 relative luminance. Channels are taken as the
// screen shows them (sRGB-encoded, as authored); alpha is ignored.
struct ColorContrast {
    // What a part of a picture needs against what lies around it to be made out (a track, a marble).
    static constexpr float GraphicalObjects = 3.0f;

    // One channel from its screen value to linear light.
    static float Linear(float channel);
    // 0 for black to 1 for white.
    static float RelativeLuminance(const engine::Color& color);
    // (lighter + 0.05) / (darker + 0.05): 1 for equal colours up to 21 for black on white; symmetric.
    static float Ratio(const engine::Color& a, const engine::Color& b);
};
