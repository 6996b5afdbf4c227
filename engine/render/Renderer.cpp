/*
 * Supplies the default sorting point, the object's position, and the comparison that decides draw
 * order.
 */
#include "engine/render/Renderer.hpp"

#include "engine/scene/Transform.hpp"

namespace engine {

glm::vec3 Renderer::sortingPoint() const {
    return transform().position();
}

bool Renderer::DrawsBefore(const Renderer& a, float depthA, const Renderer& b, float depthB) {
    if (a.sortingLayer() != b.sortingLayer()) {
        return a.sortingLayer() < b.sortingLayer();
    }
    if (a.sortingOrder() != b.sortingOrder()) {
        return a.sortingOrder() < b.sortingOrder();
    }
    if (depthA != depthB) {
        return depthA > depthB;
    }
    // The last key separates renderers equal in all others, so an unstable sort still gives the
    // same order every frame.
    return a.creationIndex() < b.creationIndex();
}

}  // namespace engine
