#pragma once

#include <vector>

#include "engine/canvas/CanvasItem.hpp"

namespace engine {

class Canvas;

// Walks a canvas' active elements depth first in sibling order (each element before its children, so
// later siblings and children draw on top) and lists its enabled graphics and renderers with the canvas
// groups, masks and raycasters that apply to them.
class CanvasTraversal {
public:
    static void Collect(Canvas& canvas, std::vector<CanvasItem>& items);
};

}  // namespace engine
