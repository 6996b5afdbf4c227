#pragma once

#include <vector>

#include "engine/render/DrawBatcher.hpp"
#include "engine/render/IRenderOverlay.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderStats.hpp"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class World;

// Draws a world's frame: every enabled camera in ascending depth, each showing the renderers on the layers
// of its culling mask (except those under a screen-space root such as a canvas), then the overlays in the
// order they were added. The frame is cleared to the background colour of the first camera (black without
// one); later cameras draw over it, clipped to their rectangles.
class SceneRenderer {
public:
    explicit SceneRenderer(RenderDevice& device) : _device(device), _batcher(device) {}

    RenderDevice& device() const { return _device; }

    // Overlays are not owned and must be removed before they go.
    void AddOverlay(IRenderOverlay& overlay);
    void RemoveOverlay(IRenderOverlay& overlay);

    // One whole frame, shown at the end.
    void Render(World& world);
    // The cameras' part of a frame that the caller has begun.
    void DrawCameras(World& world, DrawBatcher& batcher);

    // Renderers drawn by the last frame, over all cameras.
    int renderersDrawn() const { return _renderersDrawn; }

private:
    struct VisibleRenderer {
        Renderer* renderer;
        float depth;
    };

    void CollectCameras(World& world);
    void DrawCollectedCameras(World& world, DrawBatcher& batcher);

    RenderDevice& _device;
    std::vector<IRenderOverlay*> _overlays;
    int _renderersDrawn = 0;
    // The frame's lists and batches live here, cleared every frame, so that a frame allocates nothing.
    DrawBatcher _batcher;
    std::vector<Camera*> _cameras;
    std::vector<const GameObject*> _screenSpaceRoots;
    std::vector<Renderer*> _renderers;
    std::vector<VisibleRenderer> _visible;
};

}  // namespace engine
