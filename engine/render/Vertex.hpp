#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color32.hpp"

namespace engine {

// One corner of a triangle as the render device takes it: screen pixels from the bottom-left of the output,
// a colour that tints the texture (or is the colour, without one) and texture coordinates in [0, 1].
struct Vertex {
    glm::vec2 position{0.0f};
    Color32 color;
    glm::vec2 uv{0.0f};
};

}  // namespace engine
