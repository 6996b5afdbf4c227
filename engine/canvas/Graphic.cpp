/*
 * Ties a canvas graphic to its element: makes sure the rectangle exists, finds the canvas it
 * belongs to and tests the pointer against that rectangle.
 */
#include "engine/canvas/Graphic.hpp"

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

// A disabled canvas is passed over and the search goes on above it; null when none is found.
Canvas* Graphic::canvas() const {
    for (GameObject* current = &gameObject(); current != nullptr; current = current->parent()) {
        if (Canvas* found = CanvasNode::Of(*current).canvas; found != nullptr && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

bool Graphic::Raycast(const glm::vec2& screenPoint) const {
    return rectTransform().ContainsWorldPoint(screenPoint);
}

}  // namespace engine
