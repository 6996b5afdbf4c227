#pragma once

#include <glm/vec3.hpp>

#include "engine/render/RenderContext.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

// Base of everything a camera draws. Renderers draw in ascending sorting layer, then sorting order, then
// from the farthest to the nearest (by sortingPoint in camera space), then in creation order.
class Renderer : public Behaviour {
public:
    int sortingLayer() const { return _sortingLayer; }
    void sortingLayer(int value) { _sortingLayer = value; }
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    virtual void Draw(RenderContext& context) = 0;
    virtual glm::vec3 sortingPoint() const;

    // The draw order above; depth is the sorting point's camera-space z (larger is nearer).
    static bool DrawsBefore(const Renderer& a, float depthA, const Renderer& b, float depthB);

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
