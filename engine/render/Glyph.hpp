#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// One character of a face at its pixel size. Metrics are in pixels; the image, once rasterised, sits at
// offset from the pen position on the baseline (x right, y up to the image's top edge).
struct Glyph {
    float advance = 0.0f;
    bool rasterized = false;
    // No visible pixels (spaces) or no page room: nothing to draw.
    bool empty = true;
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    std::shared_ptr<const Bitmap> page;
    Rect pageRect;  // pixels of the page, rows from the top
};

}  // namespace engine
