#pragma once

namespace engine {

// What one frame sent to the render device.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;
    // Untextured triangles a software renderer filled one by one (rectangles on whole pixels are plain
    // fills and do not count): flat shapes never are.
    int filledTriangles = 0;
};

}  // namespace engine
