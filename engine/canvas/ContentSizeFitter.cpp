/*
 * Resizes an element to the minimum or preferred size that LayoutUtility reports, one axis at a
 * time, and leaves unconstrained axes alone. It does nothing on an object without a RectTransform.
 */
#include "engine/canvas/ContentSizeFitter.hpp"

#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/LayoutUtility.hpp"
#include "engine/canvas/RectTransform.hpp"

namespace engine {

void ContentSizeFitter::Apply() {
    RectTransform* rect = CanvasNode::Of(gameObject()).rect;
    if (rect == nullptr) {
        return;
    }
    // Width first: a label's preferred height depends on the width it wraps in.
    const std::pair<FitMode, RectTransform::Axis> axes[] = {{_horizontal, RectTransform::Axis::Horizontal},
                                                            {_vertical, RectTransform::Axis::Vertical}};
    for (const auto& [mode, axis] : axes) {
        if (mode == FitMode::Unconstrained) {
            continue;
        }
        const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis)
                                                    : LayoutUtility::PreferredSize(*rect, axis);
        // The axis serves as the index into the size vector. An axis that already has the exact
        // size is not set again.
        if (rect->rect().size()[static_cast<int>(axis)] != size) {
            rect->SetSizeWithCurrentAnchors(axis, size);
        }
    }
}

}  // namespace engine
