/*
 * Computes the contrast of two colours in three steps: each channel goes to linear light, the
 * channels are weighted into one luminance, and the lighter luminance is divided by the darker.
 */
#include "gameplay/marbles/ColorContrast.hpp"

#include <algorithm>
#include <cmath>

float ColorContrast::Linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ColorContrast::RelativeLuminance(const engine::Color& color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ColorContrast::Ratio(const engine::Color& a, const engine::Color& b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
