#pragma once

#include "engine/scene/Color.hpp"

// Colour helpers; each takes the colour by value and returns a new one.
class ColorExtension {
public:
    ColorExtension() = delete;

    static engine::Color WithR(engine::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static engine::Color WithG(engine::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static engine::Color WithB(engine::Color c, float b) { return {c.r, c.g, b, c.a}; }
    static engine::Color WithA(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // Moves each colour channel from the colour's gray (saturation 0) towards itself (1) and beyond;
    // alpha is kept.
    static engine::Color Saturation(engine::Color c, float saturation);
};
