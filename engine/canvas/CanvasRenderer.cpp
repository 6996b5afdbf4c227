/*
 * Draws the root canvases one after another, from lowest to highest sorting order. For each canvas
 * the layout is updated, its items are collected and then sent to the batcher in that order. The
 * canvas and item lists are members, so their storage is reused from one draw to the next.
 */
#include "engine/canvas/CanvasRenderer.hpp"

#include <algorithm>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasTraversal.hpp"
#include "engine/canvas/Graphic.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/World.hpp"

namespace engine {

std::vector<Canvas*> CanvasRenderer::RootCanvasesInDrawOrder(World& world) {
    std::vector<Canvas*> canvases;
    RootCanvasesInDrawOrder(world, canvases);
    return canvases;
}

void CanvasRenderer::RootCanvasesInDrawOrder(World& world, std::vector<Canvas*>& canvases) {
    canvases.clear();
    world.ForEachObjectOfType<Canvas>([&canvases](Canvas& canvas) {
        // Nested canvases are left out because the walk of their root already collects their
        // items; listing them would draw those twice.
        if (canvas.isActiveAndEnabled() && canvas.isRootCanvas()) {
            canvases.push_back(&canvas);
        }
    });
    // Ties keep creation order, the order the registry answers in.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        // std::sort is not stable, so ties need this explicit key: orders 0, 5, 0 in creation
        // order come out as first, third, second.
        return a->creationIndex() < b->creationIndex();
    });
}

void CanvasRenderer::DrawOverlay(World& world, DrawBatcher& batcher) {
    RootCanvasesInDrawOrder(world, _canvases);
    for (Canvas* canvas : _canvases) {
        // Layout runs before collecting because mask rectangles are taken from the elements' world
        // bounds.
        canvas->UpdateLayout();
        _items.clear();
        CanvasTraversal::Collect(*canvas, _items);
        const float scale = canvas->scaleFactor();
        const float referencePixelsPerUnit = canvas->referencePixelsPerUnit();
        for (const CanvasItem& item : _items) {
            if (item.alpha <= 0.0f) {
                continue;
            }
            batcher.SetClip(item.clip);
            if (item.graphic != nullptr) {
                item.graphic->Populate({batcher, item.alpha, scale, referencePixelsPerUnit});
            } else if (item.renderer != nullptr) {
                // Both matrices are identity because world points in the canvas already are screen
                // pixels.
                RenderContext context{batcher, glm::mat4(1.0f), glm::mat4(1.0f), nullptr, item.alpha};
                item.renderer->Draw(context);
            }
        }
        // The last item's clip would otherwise stay set for whatever uses the batcher next.
        batcher.SetClip(std::nullopt);
    }
}

}  // namespace engine
