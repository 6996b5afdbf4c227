#pragma once

namespace engine {

class DrawBatcher;
class World;

// Something drawn over the cameras' view each frame, such as the canvases.
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    virtual void DrawOverlay(World& world, DrawBatcher& batcher) = 0;
};

}  // namespace engine
