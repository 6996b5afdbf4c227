/*
 * Moves a content rectangle behind a viewport in answer to drags, wheel steps and direct position
 * requests. A press stops any glide, a drag places the content relative to where it began, and
 * LateUpdate springs, glides or clamps it once the pointer lets go. Edge tests go through
 * CalculateOffset, which compares both rectangles in the viewport's local space and returns the
 * shift that closes a gap. LateUpdate also samples the velocity during a drag, so the glide after
 * release continues at the speed of the pull.
 */
#include "engine/canvas/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/CanvasNode.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Resistance when elastic content is pulled past its edge: the farther, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result grows with the pull but stays below viewSize. With a view of 200, a pull of 100
    // gives (1 - 1 / 1.275) * 200, about 43.
    const float pulled = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -pulled : pulled;
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the step has reached or passed the target, so the value snaps there
    // and the velocity becomes zero instead of swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}
}  // namespace

// Falls back to the element's own rectangle, which can be null, so callers check the result.
const RectTransform* ScrollRect::ViewRect() const {
    if (const RectTransform* view = _viewport.get()) {
        return view;
    }
    return CanvasNode::Of(gameObject()).rect;
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view != nullptr ? view->rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* content = _content.get();
    if (view == nullptr || content == nullptr) {
        return Rect();
    }
    // Starting from inverted limits lets the first corner set both ends. Taking all the corners
    // gives an enclosing box even if the content is rotated or scaled against the viewport.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local = view->WorldToLocal(glm::vec2(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    const Rect viewBounds = view->rect();
    const glm::vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content shorter than the view is widened to fill it, so it shows no gap while resting at
        // its pivot. With a view of 100, content of 60 and a pivot of 1, the missing 40 all goes
        // below the low edge.
        const float missing = viewBounds.size()[axis] - (high[axis] - low[axis]);
        if (missing > 0.0f) {
            low[axis] -= missing * pivot[axis];
            high[axis] += missing * (1.0f - pivot[axis]);
        }
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

// Returns the correction needed after the content has moved by delta, zero on a disabled axis or
// when no edge is exposed. For a view from 0 to 100 and content from 20 to 320, x is -20. Callers
// check that content exists first, since ContentBounds is an empty rectangle without it.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const glm::vec2 low = content.position() + delta;
    const glm::vec2 high = low + content.size();
    if (_horizontal) {
        if (low.x > view.xMin()) {
            offset.x = view.xMin() - low.x;
        } else if (high.x < view.xMax()) {
            offset.x = view.xMax() - high.x;
        }
    }
    if (_vertical) {
        if (high.y < view.yMax()) {
            offset.y = view.yMax() - high.y;
        } else if (low.y > view.yMin()) {
            offset.y = view.yMin() - low.y;
        }
    }
    return offset;
}

// Disabled axes keep their current value, and an unchanged position is not written back.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = _content.get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 current = content->anchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->anchoredPosition(position);
    }
}

glm::vec2 ScrollRect::LocalPointer(const PointerEventData& eventData) const {
    const RectTransform* view = ViewRect();
    return view != nullptr ? view->WorldToLocal(eventData.position) : eventData.position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == 0) {
        _velocity = glm::vec2(0.0f);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || _content.get() == nullptr) {
        return;
    }
    // The start points stay fixed for the whole drag, so OnDrag works from the total pointer
    // movement and no rounding builds up between events.
    _pointerStart = LocalPointer(eventData);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != 0 || _content.get() == nullptr) {
        return;
    }
    glm::vec2 position = _contentStart + (LocalPointer(eventData) - _pointerStart);
    const glm::vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    // This puts the content exactly at its edge; the elastic branch then gives back part of the
    // pull. An offset of -100 in a view 200 wide leaves the content about 43 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, view.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept here, because LateUpdate uses it for the glide.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) {
        _dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (_content.get() == nullptr) {
        return;
    }
    glm::vec2 delta = eventData.scrollDelta;
    // Turning the wheel towards the user moves the content up, showing what lies below.
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a vertical wheel also
        // scrolls a horizontal list.
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    glm::vec2 position = _content->anchoredPosition() + delta * _scrollSensitivity;
    // Elastic content is held at the edge here too, so the wheel does not stretch it.
    if (_movementType == MovementType::Clamped || _movementType == MovementType::Elastic) {
        position += CalculateOffset(position - _content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.get();
    if (content == nullptr) {
        return;
    }
    const float deltaTime = world().time().unscaledDeltaTime();
    // A frame without elapsed time would divide by zero in the velocity sample below.
    if (deltaTime <= 0.0f) {
        return;
    }
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes priority over inertia on an axis that is past its edge, and starts
            // from the glide's velocity. Speeds under one unit per second count as rest.
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, deltaTime);
                _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // rate. At 0.135, a speed of 1000 falls to 135 after one second, however many
                // frames that takes.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1.0f) {
                    _velocity[axis] = 0.0f;
                }
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia) {
        const glm::vec2 moved = (content->anchoredPosition() - _previousPosition) / deltaTime;
        // Blending evens out jerky pointer movement: a frame of 0.02 seconds takes over 20 percent
        // of the new speed, one of 0.1 or longer all of it.
        _velocity += (moved - _velocity) * std::min(1.0f, deltaTime * 10.0f);
    }
    // Stored after any move and also outside a drag, so the first dragged frame does not measure
    // from an old position.
    _previousPosition = content->anchoredPosition();
}

// The share of the hidden length that lies before the view's low edge. Content from -50 to 250 in
// a view from 0 to 100 hides 200, which gives 0.25.
float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) {
        return view.position()[axis] > content.position()[axis] ? 1.0f : 0.0f;
    }
    return (view.position()[axis] - content.position()[axis]) / hidden;
}

// Inverts NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 before the
// view's. The value is not clamped, and the direct write also moves an axis that is disabled for
// dragging. Clearing the velocity keeps an earlier glide from carrying the content away.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.get();
    if (content == nullptr) {
        return;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    const float targetMin = view.position()[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    position[axis] += targetMin - bounds.position()[axis];
    content->anchoredPosition(position);
    _velocity[axis] = 0.0f;
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}

void ScrollRect::horizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

void ScrollRect::verticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, 1);
}

void ScrollRect::normalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

}  // namespace engine
