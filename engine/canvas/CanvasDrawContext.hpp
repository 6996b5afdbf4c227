#pragma once

#include "engine/render/DrawBatcher.hpp"

namespace engine {

// What a canvas graphic draws with. In a screen-space canvas world points are screen pixels, so a
// graphic's local-to-world matrix takes its geometry straight to the screen.
struct CanvasDrawContext {
    DrawBatcher& batcher;
    // The combined alpha of the canvas groups above.
    float alpha = 1.0f;
    // Screen pixels per canvas unit; text is rasterised at this scale.
    float pixelScale = 1.0f;
    float referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
