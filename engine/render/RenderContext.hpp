#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/DrawBatcher.hpp"

namespace engine {

class Camera;

// What a renderer needs to draw itself: where its triangles go and how world points reach the screen.
// Screen points are pixels from the bottom-left; inside a canvas the world already is the screen.
struct RenderContext {
    DrawBatcher& batcher;
    glm::mat4 worldToScreen{1.0f};
    // Camera space (z grows away from the camera) for ordering by distance; identity inside canvases.
    glm::mat4 worldToCamera{1.0f};
    // The camera drawing, or nullptr inside a canvas.
    const Camera* camera = nullptr;
    // Multiplies every alpha (canvas group fades).
    float alpha = 1.0f;
};

}  // namespace engine
