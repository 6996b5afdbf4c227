/*
 * Measures and places a column of child elements. MinSize and PreferredSize add the children up
 * along the vertical axis and take the widest along the horizontal one, padding included, while
 * Arrange divides the element's current rectangle among the same children. All of them start from
 * Children(), which refills one shared vector, so a list obtained earlier is overwritten by the
 * next call. Arrange settles every height first and positions the children afterwards, because the
 * alignment offset depends on the height of the whole stack.
 */
#include "engine/canvas/VerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/LayoutUtility.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
constexpr auto kHorizontal = RectTransform::Axis::Horizontal;
constexpr auto kVertical = RectTransform::Axis::Vertical;
}  // namespace

const std::vector<RectTransform*>& VerticalLayoutGroup::Children() const {
    // Refilled on every call; measuring the children reaches only their own groups, never back here.
    _children.clear();
    const GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        // A child skipped here takes neither room nor spacing, since the callers count gaps from
        // this list alone.
        RectTransform* rect = CanvasNode::Of(object.child(i)).rect;
        if (rect != nullptr && LayoutUtility::TakesPartInLayout(*rect)) {
            _children.push_back(rect);
        }
    }
    return _children;
}

float VerticalLayoutGroup::MinSize(RectTransform::Axis axis) const {
    const std::vector<RectTransform*>& children = Children();
    if (axis == kHorizontal) {
        // Children lie above one another, so the widest decides; with no children the result is
        // the padding alone.
        float widest = 0.0f;
        for (const RectTransform* child : children) {
            widest = std::max(
                widest, _controlWidth ? LayoutUtility::MinSize(*child, kHorizontal) : child->rect().width);
        }
        return _padding.left + _padding.right + widest;
    }
    float total = _padding.top + _padding.bottom;
    for (const RectTransform* child : children) {
        // A child whose height is not controlled counts with its current height, because Arrange
        // will leave it at that.
        total += _controlHeight ? LayoutUtility::MinSize(*child, kVertical) : child->rect().height;
    }
    // There is one gap fewer than children: three children with spacing 10 add 20. Raising the
    // count to at least 1 keeps the unsigned subtraction from wrapping round when there are none.
    return total + _spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
}

// Built like MinSize, so children keeping their own size add the same amount to both results and
// only controlled ones make them differ.
float VerticalLayoutGroup::PreferredSize(RectTransform::Axis axis) const {
    const std::vector<RectTransform*>& children = Children();
    if (axis == kHorizontal) {
        float widest = 0.0f;
        for (const RectTransform* child : children) {
            widest = std::max(widest, _controlWidth ? LayoutUtility::PreferredSize(*child, kHorizontal)
                                                    : child->rect().width);
        }
        return _padding.left + _padding.right + widest;
    }
    float total = _padding.top + _padding.bottom;
    for (const RectTransform* child : children) {
        total += _controlHeight ? LayoutUtility::PreferredSize(*child, kVertical) : child->rect().height;
    }
    return total + _spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
}

void VerticalLayoutGroup::Arrange() {
    RectTransform* self = CanvasNode::Of(gameObject()).rect;
    if (self == nullptr) {
        return;
    }
    const std::vector<RectTransform*>& children = Children();
    // Leaving here also protects the unsigned size() - 1 below, which would wrap round for an
    // empty list.
    if (children.empty()) {
        return;
    }
    const Rect area = self->rect();
    const float innerWidth = area.width - _padding.left - _padding.right;
    const float innerHeight = area.height - _padding.top - _padding.bottom;
    const float gaps = _spacing * static_cast<float>(children.size() - 1);

    std::vector<float>& heights = _heights;
    heights.assign(children.size(), 0.0f);
    if (_controlHeight) {
        std::vector<float>& minimum = _minimum;
        std::vector<float>& preferred = _preferred;
        std::vector<float>& flexible = _flexible;
        minimum.assign(children.size(), 0.0f);
        preferred.assign(children.size(), 0.0f);
        flexible.assign(children.size(), 0.0f);
        float sumMin = 0.0f;
        float sumPreferred = 0.0f;
        float sumFlexible = 0.0f;
        for (std::size_t i = 0; i < children.size(); ++i) {
            minimum[i] = LayoutUtility::MinSize(*children[i], kVertical);
            preferred[i] = LayoutUtility::PreferredSize(*children[i], kVertical);
            flexible[i] = LayoutUtility::FlexibleSize(*children[i], kVertical);
            if (_expandHeight) {
                // Force-expand only raises the share: a child with flexible 3 keeps it, one with 0
                // gets 1.
                flexible[i] = std::max(flexible[i], 1.0f);
            }
            sumMin += minimum[i];
            sumPreferred += preferred[i];
            sumFlexible += flexible[i];
        }
        // Take minimums 20 and 40, preferred heights 50 and 70 and flexible shares 1 and 3. With
        // 160 available, the 40 to spare splits 10 and 30, giving 60 and 100. With 90, halfway
        // between the sums 60 and 120, the heights are 35 and 55. With 50 both stay at their
        // minimum and the stack overflows.
        const float available = innerHeight - gaps;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (available >= sumPreferred) {
                const float extra = available - sumPreferred;
                // When no child is flexible the division is skipped; the extra height stays unused
                // and is left to the alignment.
                heights[i] = preferred[i] + (sumFlexible > 0.0f ? extra * flexible[i] / sumFlexible : 0.0f);
            } else if (available > sumMin && sumPreferred > sumMin) {
                // Lies between 0 and 1, since available is above sumMin and below sumPreferred in
                // this branch.
                const float t = (available - sumMin) / (sumPreferred - sumMin);
                heights[i] = minimum[i] + (preferred[i] - minimum[i]) * t;
            } else {
                heights[i] = minimum[i];
            }
        }
    } else {
        for (std::size_t i = 0; i < children.size(); ++i) {
            heights[i] = children[i]->rect().height;
        }
    }

    float used = gaps;
    for (const float height : heights) {
        used += height;
    }
    // Only spare height is shifted by the alignment: with 40 to spare and a factor of 0.5 the
    // stack starts 20 below the top padding. An overflowing stack has its spare height clamped to
    // 0, so it starts at the top padding under every alignment and runs past the bottom.
    float cursor = _padding.top + std::max(0.0f, innerHeight - used) * VerticalFactor(_alignment);
    const glm::vec2 topLeft(0.0f, 1.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        float width = child.rect().width;
        if (_controlWidth) {
            const float minimum = LayoutUtility::MinSize(child, kHorizontal);
            const float flexible =
                std::max(LayoutUtility::FlexibleSize(child, kHorizontal), _expandWidth ? 1.0f : 0.0f);
            const float limit =
                flexible > 0.0f ? innerWidth : LayoutUtility::PreferredSize(child, kHorizontal);
            // The minimum is applied last and so wins over the inner width. With an inner width of
            // 200 and a preferred width of 120, an inflexible child gets 120 and a flexible one
            // 200, but a minimum of 250 gives 250 in both cases.
            width = std::max(minimum, std::min(innerWidth, limit));
        }
        const float height = heights[i];
        // Unlike the vertical offset this is not clamped, so a child wider than the inner width
        // gets a negative remainder and is shifted left by the factor's share of it.
        const float x = _padding.left + (innerWidth - width) * HorizontalFactor(_alignment);
        const glm::vec2 pivot = child.pivot();
        // The position is that of the child's pivot relative to the top-left corner, with y up, so
        // going down is negative. For x 10, width 100, cursor 20, height 40 and a pivot of (0.5,
        // 0.5) it is (60, -40); with pivot.y 1 the y would be -20, the child's top edge.
        child.SetLayout(topLeft, topLeft, {x + width * pivot.x, -(cursor + height * (1.0f - pivot.y))},
                        {width, height});
        cursor += height + _spacing;
    }
}

}  // namespace engine
