/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and into the local
 * position of the object's transform. The placement setters store their value and run
 * SyncTransform, which places this element first and its children after it, because a child's
 * place is computed from its parent's rectangle. Rectangles are not stored: rect() climbs through
 * the parents until it meets a root canvas, which supplies its own size, or an element without a
 * parent rectangle. The last position written to the transform is remembered, so a move made there
 * directly shows up as a difference and is added to the anchored position.
 */
#include "engine/canvas/RectTransform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasNode.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Stretch(GameObject& object) {
    RectTransform& rect = Ensure(object);
    rect.anchorMin({0.0f, 0.0f});
    rect.anchorMax({1.0f, 1.0f});
    // From the defaults (size delta 100, pivot 0.5, position 0) this gives size delta 50 and
    // position 25; the next call brings both to 0.
    rect.offsetMin({0.0f, 0.0f});
    rect.offsetMax({0.0f, 0.0f});
    return rect;
}

void RectTransform::anchorMin(const glm::vec2& value) {
    _anchorMin = value;
    SyncTransform();
}

void RectTransform::anchorMax(const glm::vec2& value) {
    _anchorMax = value;
    SyncTransform();
}

// Children are placed again too, since their local positions are measured from this pivot.
void RectTransform::pivot(const glm::vec2& value) {
    _pivot = value;
    SyncTransform();
}

void RectTransform::anchoredPosition(const glm::vec2& value) {
    SyncSelf();  // takes over any direct move first, so that this value wins
    _anchoredPosition = value;
    SyncTransform();
}

void RectTransform::sizeDelta(const glm::vec2& value) {
    _sizeDelta = value;
    SyncTransform();
}

glm::vec2 RectTransform::offsetMin() const {
    return _anchoredPosition - _sizeDelta * _pivot;
}

void RectTransform::offsetMin(const glm::vec2& value) {
    // Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size delta 100
    // and position 0, setting -30 gives an offset of 20, so size delta 80 and position 10; the
    // upper-right stays at 10 + 40 = 50.
    const glm::vec2 offset = value - offsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (glm::vec2(1.0f) - _pivot);
    SyncTransform();
}

glm::vec2 RectTransform::offsetMax() const {
    return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::offsetMax(const glm::vec2& value) {
    // The mirror case: the growth is shifted by the pivot's share, which leaves offsetMin
    // unchanged.
    const glm::vec2 offset = value - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    SyncTransform();
}

glm::vec3 RectTransform::localScale() const {
    return transform().localScale();
}

void RectTransform::localScale(const glm::vec3& value) {
    transform().localScale(value);
}

glm::quat RectTransform::localRotation() const {
    return transform().localRotation();
}

void RectTransform::localRotation(const glm::quat& value) {
    transform().localRotation(value);
}

glm::vec3 RectTransform::localEulerAngles() const {
    return transform().localEulerAngles();
}

void RectTransform::localEulerAngles(const glm::vec3& degrees) {
    transform().localEulerAngles(degrees);
}

RectTransform* RectTransform::parentRectTransform() const {
    const GameObject* parent = gameObject().parent();
    return parent != nullptr ? CanvasNode::Of(*parent).rect : nullptr;
}

// A root canvas gets its size from the canvas, and SyncSelf leaves its transform alone.
bool RectTransform::DrivenByCanvas() const {
    const Canvas* canvas = CanvasNode::Of(gameObject()).canvas;
    return canvas != nullptr && canvas->isRootCanvas();
}

glm::vec2 RectTransform::parentSize() const {
    if (const RectTransform* parent = parentRectTransform()) {
        return parent->rect().size();
    }
    // With no parent rectangle the anchors add nothing, and the size is the size delta alone.
    return glm::vec2(0.0f);
}

Rect RectTransform::rect() const {
    glm::vec2 size;
    if (DrivenByCanvas()) {
        size = CanvasNode::Of(gameObject()).canvas->size();
    } else {
        // Anchors 0 and 1 under a parent 800 wide with a size delta of -40 give 760; with pivot
        // 0.5 the rectangle then starts at x = -380.
        size = (_anchorMax - _anchorMin) * parentSize() + _sizeDelta;
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const auto index = static_cast<int>(axis);
    const glm::vec2 parent = parentSize();
    // Solves the formula of rect() for the size delta: a size of 300 under a parent of 800 with
    // anchors 0.25 and 0.75 needs 300 - 400 = -100.
    _sizeDelta[index] = size - parent[index] * (_anchorMax[index] - _anchorMin[index]);
    SyncTransform();
}

void RectTransform::SetLayout(const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                              const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta) {
    // Must come before the comparison: a direct move changes the anchored position here, so the
    // values differ and the layout is restored. Otherwise the early return would leave the element
    // where it was moved.
    SyncSelf();
    // Unchanged values return before the walk through all descendants.
    if (anchorMin == _anchorMin && anchorMax == _anchorMax && anchoredPosition == _anchoredPosition &&
        sizeDelta == _sizeDelta) {
        return;
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    SyncTransform();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    const auto corner = [&toWorld](float x, float y) {
        return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f));
    };
    return {corner(local.xMin(), local.yMin()), corner(local.xMin(), local.yMax()),
            corner(local.xMax(), local.yMax()), corner(local.xMax(), local.yMin())};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = GetWorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    // Rotation can put any corner at an extreme, so all four are compared.
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

glm::vec2 RectTransform::WorldToLocal(const glm::vec2& world) const {
    const glm::mat4 toLocal = glm::affineInverse(transform().localToWorldMatrix());
    return glm::vec2(toLocal * glm::vec4(world, 0.0f, 1.0f));
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& world) const {
    // Testing in local space follows rotation and scale exactly, where WorldBounds would also
    // accept the empty corners around a rotated element.
    const glm::vec2 local = WorldToLocal(world);
    const Rect area = rect();
    // Closed on every edge: a press exactly on a button's border still hits it.
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() &&
           local.y <= area.yMax();
}

void RectTransform::SyncSelf() {
    if (DrivenByCanvas()) {
        return;
    }
    Transform& placement = transform();
    glm::vec3 current = placement.localPosition();
    // On the first run there is no written position to compare with, so the transform's x and y
    // are replaced by the layout's instead of being taken over as a move.
    if (_hasWritten && (current.x != _written.x || current.y != _written.y)) {
        _anchoredPosition += glm::vec2(current.x - _written.x, current.y - _written.y);
    }
    glm::vec2 reference = _anchoredPosition;
    if (const RectTransform* parent = parentRectTransform()) {
        const Rect parentRect = parent->rect();
        const glm::vec2 anchorLow = parentRect.position() + _anchorMin * parentRect.size();
        const glm::vec2 anchorHigh = parentRect.position() + _anchorMax * parentRect.size();
        // The parent's rectangle is measured from its pivot: 800 wide with pivot 0.5 it starts at
        // -400, so anchors 0.25 and 0.75 lie at -200 and 200. A pivot of 0.5 puts the reference at
        // 0, plus the anchored position.
        reference += anchorLow + (anchorHigh - anchorLow) * _pivot;
    }
    // The layout owns x and y only; the depth set on the transform is kept.
    const glm::vec3 target(reference, current.z);
    if (target != current) {
        placement.localPosition(target);
    }
    _written = target;
    _hasWritten = true;
}

void RectTransform::SyncTransform(bool children) {
    SyncSelf();
    if (!children) {
        return;
    }
    const GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        // An object without a rect transform ends the walk on its branch, as the elements below it
        // have no parent rectangle to follow.
        if (RectTransform* child = CanvasNode::Of(object.child(i)).rect) {
            child->SyncTransform(true);
        }
    }
}

}  // namespace engine
