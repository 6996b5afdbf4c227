#include "model/contexts/ColorExtension.hpp"

engine::Color ColorExtension::Saturation(engine::Color c, float saturation) {
    // Single-precision weights, summed in this order, so the gray matches to the last bit.
    const float gray = (0.3f * c.r + 0.59f * c.g) + 0.11f * c.b;
    return {gray + (c.r - gray) * saturation, gray + (c.g - gray) * saturation,
            gray + (c.b - gray) * saturation, c.a};
}
