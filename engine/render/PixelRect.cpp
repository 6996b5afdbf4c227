/*
 * Combines and compares half-open pixel rectangles, treating every rectangle without width or
 * height as empty.
 */
#include "engine/render/PixelRect.hpp"

#include <algorithm>

namespace engine {

bool PixelRect::Intersects(const PixelRect& other) const {
    return !Intersection(other).empty();
}

bool PixelRect::Contains(const PixelRect& other) const {
    return other.empty() || (x0 <= other.x0 && y0 <= other.y0 && x1 >= other.x1 && y1 >= other.y1);
}

// Disjoint inputs give crossed edges, which empty() recognises: x ranges 0 to 2 and 5 to 8 yield
// x0 = 5, x1 = 2.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

// An empty side is skipped so that its corners don't stretch the result.
PixelRect PixelRect::Union(const PixelRect& other) const {
    if (empty()) {
        return other;
    }
    if (other.empty()) {
        return *this;
    }
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

}  // namespace engine
