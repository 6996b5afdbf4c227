#pragma once

#include <optional>

#include "engine/scene/Rect.hpp"

namespace engine {

class Graphic;
class Renderer;

// One thing a canvas draws, in drawing order, with what the elements above it say about it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    // A sprite renderer or particle system placed in the canvas, drawn in screen space.
    Renderer* renderer = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // A raycaster lets the pointer reach this part of the canvas.
    bool raycastEnabled = false;
    // Screen rectangle of the masks above, if any.
    std::optional<Rect> clip;
};

}  // namespace engine
