/*
 * Builds and caches the lookup of an object's canvas components. Of finds the node stored on the
 * object, creates it on first use and rebuilds it in place when the object's component version has
 * moved on. Callers therefore go through Of again after anything that may change components.
 */
#include "engine/canvas/CanvasNode.hpp"

#include <memory>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/ContentSizeFitter.hpp"
#include "engine/canvas/Graphic.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/LayoutElement.hpp"
#include "engine/canvas/RectMask.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/ScrollRect.hpp"
#include "engine/canvas/VerticalLayoutGroup.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
// The key under which the canvas keeps its nodes on scene objects.
const char kKey = 0;

// T is deduced from the slot, so the slot's type picks what is searched for. Enabled state plays
// no part: a disabled first component still takes the slot, and callers test enabled() themselves.
template <class T>
void First(T*& slot, Behaviour& component) {
    if (slot == nullptr) {
        slot = dynamic_cast<T*>(&component);
    }
}
}  // namespace

const CanvasNode& CanvasNode::Of(const GameObject& object) {
    // The address of kKey identifies the cache entry; its value is not used.
    auto* node = static_cast<CanvasNode*>(object.FindCache(&kKey));
    if (node == nullptr) {
        node = &static_cast<CanvasNode&>(object.AddCache(&kKey, std::make_unique<CanvasNode>()));
        node->Refresh(object);
    } else if (node->componentsVersion != object.componentsVersion()) {
        node->Refresh(object);
    }
    return *node;
}

void CanvasNode::Refresh(const GameObject& object) {
    componentsVersion = object.componentsVersion();
    // Everything is emptied before the scan because First fills only null slots: a leftover
    // pointer would block the new component and could refer to one that is gone.
    groups.clear();
    drawables.clear();
    graphics.clear();
    canvas = nullptr;
    scaler = nullptr;
    raycaster = nullptr;
    scroll = nullptr;
    mask = nullptr;
    rect = nullptr;
    fitter = nullptr;
    layoutGroup = nullptr;
    layoutElement = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Behaviour& component = object.component(i);
        if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            groups.push_back(group);
        }
        // Graphic is tested first, so a component that is both kinds is listed once, and each
        // drawable has exactly one pointer set.
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            drawables.push_back({graphic, nullptr});
            graphics.push_back(graphic);
        } else if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
            drawables.push_back({nullptr, renderer});
        }
        First(canvas, component);
        First(scaler, component);
        First(raycaster, component);
        First(scroll, component);
        First(mask, component);
        First(rect, component);
        First(fitter, component);
        First(layoutGroup, component);
        First(layoutElement, component);
    }
}

}  // namespace engine
