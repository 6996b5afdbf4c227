#pragma once

#include <vector>

#include "engine/canvas/CanvasItem.hpp"
#include "engine/render/IRenderOverlay.hpp"

namespace engine {

class Canvas;
class World;

// Draws the world's root canvases over the cameras' view, in ascending sorting order (ties in creation
// order), after laying each one out. Add it to the scene renderer as an overlay.
class CanvasRenderer final : public IRenderOverlay {
public:
    void DrawOverlay(World& world, DrawBatcher& batcher) override;

    static std::vector<Canvas*> RootCanvasesInDrawOrder(World& world);
    // The same into the caller's buffer (cleared first).
    static void RootCanvasesInDrawOrder(World& world, std::vector<Canvas*>& canvases);

private:
    std::vector<Canvas*> _canvases;
    std::vector<CanvasItem> _items;
};

}  // namespace engine
