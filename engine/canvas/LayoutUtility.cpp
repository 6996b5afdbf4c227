/*
 * Works out, for one axis, how much room an element asks of the layout group that places it. A
 * query tries its sources in a fixed order and stops at the first with an answer: a set value of
 * an enabled layout element, then an enabled layout group on the same object, then, for the
 * preferred size alone, the object's graphics. The preferred size starts from the minimum and
 * can't fall below it. Nothing is stored here; the components are read afresh through CanvasNode
 * on every call.
 */
#include "engine/canvas/LayoutUtility.hpp"

#include <algorithm>

#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/Graphic.hpp"
#include "engine/canvas/LayoutElement.hpp"
#include "engine/canvas/VerticalLayoutGroup.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* element = CanvasNode::Of(rect.gameObject()).layoutElement;
    return element != nullptr && element->enabled() ? element : nullptr;
}

const VerticalLayoutGroup* GroupOf(const RectTransform& rect) {
    const VerticalLayoutGroup* group = CanvasNode::Of(rect.gameObject()).layoutGroup;
    return group != nullptr && group->enabled() ? group : nullptr;
}

// Folds negative values into -1, so that callers need one test; zero counts as set and can force a
// size of nothing.
float Set(float value) {
    return value >= 0.0f ? value : -1.0f;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, RectTransform::Axis axis) {
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    if (const LayoutElement* element = ElementOf(rect)) {
        const float value = Set(horizontal ? element->minWidth() : element->minHeight());
        if (value >= 0.0f) {
            return value;
        }
    }
    if (const VerticalLayoutGroup* group = GroupOf(rect)) {
        return group->MinSize(axis);
    }
    return 0.0f;
}

float LayoutUtility::PreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    const float minimum = MinSize(rect, axis);
    if (const LayoutElement* element = ElementOf(rect)) {
        const float value = Set(horizontal ? element->preferredWidth() : element->preferredHeight());
        if (value >= 0.0f) {
            // A minimum of 50 with a preferred value of 30 gives 50.
            return std::max(minimum, value);
        }
    }
    if (const VerticalLayoutGroup* group = GroupOf(rect)) {
        return std::max(minimum, group->PreferredSize(axis));
    }
    // The largest enabled graphic counts, not the sum: widths of 40 and 64 give 64. Without
    // graphics the minimum decides.
    float natural = 0.0f;
    for (const Graphic* graphic : CanvasNode::Of(rect.gameObject()).graphics) {
        if (graphic->enabled()) {
            natural = std::max(natural, graphic->preferredSize()[horizontal ? 0 : 1]);
        }
    }
    return std::max(minimum, natural);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    if (const LayoutElement* element = ElementOf(rect)) {
        const float value = Set(horizontal ? element->flexibleWidth() : element->flexibleHeight());
        if (value >= 0.0f) {
            return value;
        }
    }
    // Neither a group nor a graphic is asked, so an element takes a share of spare room only when
    // its layout element says so.
    return 0.0f;
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeSelf()) {
        return false;
    }
    // A disabled layout element comes back as null here, so its ignoreLayout has no effect.
    const LayoutElement* element = ElementOf(rect);
    return element == nullptr || !element->ignoreLayout();
}

}  // namespace engine
