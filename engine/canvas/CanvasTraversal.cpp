/*
 * Flattens a canvas tree into a list of items in drawing order. Visit carries the inherited alpha,
 * raycast flags and clip down in a State passed by value, so changes reach an object's descendants
 * but not its siblings. Scroll viewports are kept apart in one shared stack, because a viewport
 * may lie deeper than the scroll component that names it.
 */
#include "engine/canvas/CanvasTraversal.hpp"

#include <algorithm>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/Graphic.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/RectMask.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/ScrollRect.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
struct State {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool raycastEnabled = false;
    std::optional<Rect> clip;
};

// No clip means unlimited, which differs from an empty rectangle that hides everything.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) {
        return area;
    }
    const float left = std::max(clip->xMin(), area.xMin());
    const float bottom = std::max(clip->yMin(), area.yMin());
    const float right = std::min(clip->xMax(), area.xMax());
    const float top = std::min(clip->yMax(), area.yMax());
    // Areas that do not overlap give an empty rectangle instead of an inverted one: x 0..100
    // against 150..200 ends as 150..150.
    return Rect::MinMax(left, bottom, std::max(left, right), std::max(bottom, top));
}

void Visit(GameObject& object, State state, std::vector<const GameObject*>& viewports,
           std::vector<CanvasItem>& items) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const CanvasNode& node = CanvasNode::Of(object);
    for (const CanvasGroup* group : node.groups) {
        if (!group->enabled()) {
            continue;
        }
        if (group->ignoreParentGroups()) {
            // Replaces what was inherited: under a parent alpha of 0.5, a group of 0.8 gives 0.8
            // here but 0.4 in the other branch.
            state.alpha = group->alpha();
            state.blocksRaycasts = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
    // A canvas without a raycaster keeps the inherited setting, while one with a disabled
    // raycaster switches raycasts off for itself and its subtree.
    if (node.canvas != nullptr && node.raycaster != nullptr) {
        state.raycastEnabled = node.raycaster->enabled();
    }
    for (const CanvasNode::Drawable& drawable : node.drawables) {
        const Behaviour& component = drawable.graphic != nullptr
                                         ? static_cast<const Behaviour&>(*drawable.graphic)
                                         : *drawable.renderer;
        if (component.enabled()) {
            // Added before this object's own mask is applied below, so a mask clips its
            // descendants but not the graphic on its own object.
            items.push_back({drawable.graphic, drawable.renderer, state.alpha, state.blocksRaycasts,
                             state.raycastEnabled, state.clip});
        }
    }
    const std::size_t viewportsBefore = viewports.size();
    if (const ScrollRect* scroll = node.scroll; scroll != nullptr && scroll->enabled()) {
        const RectTransform* viewport = scroll->viewport();
        // Without a viewport the scroll object itself clips. It is pushed before the search below,
        // so it is found during this same visit.
        viewports.push_back(viewport != nullptr ? &viewport->gameObject() : &object);
    }
    const bool masks = (node.mask != nullptr && node.mask->enabled()) ||
                       std::find(viewports.begin(), viewports.end(), &object) != viewports.end();
    if (masks && node.rect != nullptr) {
        state.clip = Intersect(state.clip, node.rect->WorldBounds());
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Visit(object.child(i), state, viewports, items);
    }
    // Drops what this subtree pushed, so the stack is back to its earlier length when the next
    // sibling is visited.
    viewports.resize(viewportsBefore);
}
}  // namespace

// Appends to the list without clearing it; DrawOverlay empties its list before each canvas.
void CanvasTraversal::Collect(Canvas& canvas, std::vector<CanvasItem>& items) {
    // Empty again after every walk; kept so that walking allocates nothing. The walk calls no one.
    static std::vector<const GameObject*> viewports;
    Visit(canvas.gameObject(), State{}, viewports, items);
}

}  // namespace engine
