#pragma once

#include "engine/canvas/RectTransform.hpp"

namespace engine {

// The sizes an element asks its layout group for, along one axis: a layout element's values where set,
// else its own layout group's, else its graphic's natural size (a sprite's pixels, a label's text).
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, RectTransform::Axis axis);
    // Never below the minimum.
    static float PreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float FlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    // Whether a layout group places the element (active, and not ignoring layout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
