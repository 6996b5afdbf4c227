#pragma once

namespace engine {

// What one frame sent to the render device.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;
};

}  // namespace engine
