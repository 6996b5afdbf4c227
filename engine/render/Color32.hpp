#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Color.hpp"

namespace engine {

// A colour with 8-bit channels, the form vertices and bitmaps carry; alpha is straight (not premultiplied).
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    // Channels outside [0, 1] are clamped; alphaScale multiplies the alpha first (group fades).
    static Color32 From(const Color& color, float alphaScale = 1.0f) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alphaScale)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static std::uint8_t Channel(float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }
};

}  // namespace engine
