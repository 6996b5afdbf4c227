#include "engine/canvas/CanvasTraversal.hpp"

#include <algorithm>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasGroup.hpp"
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

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) {
        return area;
    }
    const float left = std::max(clip->xMin(), area.xMin());
    const float bottom = std::max(clip->yMin(), area.yMin());
    const float right = std::min(clip->xMax(), area.xMax());
    const float top = std::min(clip->yMax(), area.yMax());
    return Rect::MinMax(left, bottom, std::max(left, right), std::max(bottom, top));
}

void Visit(GameObject& object, State state, std::vector<const GameObject*>& viewports,
           std::vector<CanvasItem>& items) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) {
            continue;
        }
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocksRaycasts = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
    if (object.GetComponent<Canvas>() != nullptr) {
        if (const auto* raycaster = object.GetComponent<GraphicRaycaster>()) {
            state.raycastEnabled = raycaster->enabled();
        }
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Behaviour& component = object.component(i);
        if (!component.enabled()) {
            continue;
        }
        auto* graphic = dynamic_cast<Graphic*>(&component);
        auto* renderer = graphic == nullptr ? dynamic_cast<Renderer*>(&component) : nullptr;
        if (graphic != nullptr || renderer != nullptr) {
            items.push_back(
                {graphic, renderer, state.alpha, state.blocksRaycasts, state.raycastEnabled, state.clip});
        }
    }
    const std::size_t viewportsBefore = viewports.size();
    if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll != nullptr && scroll->enabled()) {
        const RectTransform* viewport = scroll->viewport();
        viewports.push_back(viewport != nullptr ? &viewport->gameObject() : &object);
    }
    const bool masks =
        (object.GetComponent<RectMask>() != nullptr && object.GetComponent<RectMask>()->enabled()) ||
        std::find(viewports.begin(), viewports.end(), &object) != viewports.end();
    if (masks) {
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            state.clip = Intersect(state.clip, rect->WorldBounds());
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Visit(object.child(i), state, viewports, items);
    }
    viewports.resize(viewportsBefore);
}
}  // namespace

void CanvasTraversal::Collect(Canvas& canvas, std::vector<CanvasItem>& items) {
    std::vector<const GameObject*> viewports;
    Visit(canvas.gameObject(), State{}, viewports, items);
}

}  // namespace engine
