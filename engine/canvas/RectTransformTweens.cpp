/*
 * Builds tweens that read and write a rect transform through its own accessors, so each step also
 * updates the layout of the element and its children. The public functions pick a property or an
 * axis, Vec2Tween and AxisTween make the getter and setter closures, and Bind ties the result to
 * the rect transform.
 */
#include "engine/canvas/RectTransformTweens.hpp"

namespace engine {

namespace {
TweenHandle Bind(TweenHandle tween, RectTransform& rect) {
    tween.SetTarget(&rect);
    // The closures hold a bare reference to the rect transform; the link to its alive token ends
    // the tween before that reference could dangle.
    tween.SetLink(rect.AliveToken());
    return tween;
}

using Getter = glm::vec2 (RectTransform::*)() const;

// Getter and setter share one name, so these parameter types are what selects the right overload
// for each.
TweenHandle Vec2Tween(RectTransform& rect, const glm::vec2& to, float duration, TweenManager& manager,
                      const glm::vec2& (RectTransform::*get)() const,
                      void (RectTransform::*set)(const glm::vec2&)) {
    return Bind(manager.To<glm::vec2>([&rect, get] { return (rect.*get)(); },
                                      [&rect, set](glm::vec2 value) { (rect.*set)(value); }, to, duration),
                rect);
}

TweenHandle AxisTween(RectTransform& rect, int axis, float to, float duration, TweenManager& manager) {
    return Bind(manager.To<float>([&rect, axis] { return rect.anchoredPosition()[axis]; },
                                  [&rect, axis](float value) {
                                      // Reads the position anew at each step and replaces one
                                      // axis, so an X and a Y tween can run together without
                                      // undoing each other.
                                      glm::vec2 position = rect.anchoredPosition();
                                      position[axis] = value;
                                      rect.anchoredPosition(position);
                                  },
                                  to, duration),
                rect);
}
}  // namespace

TweenHandle TweenAnchoredPosition(RectTransform& rect, const glm::vec2& to, float duration,
                                  TweenManager& manager) {
    return Vec2Tween(rect, to, duration, manager, &RectTransform::anchoredPosition,
                     &RectTransform::anchoredPosition);
}

TweenHandle TweenAnchoredPositionX(RectTransform& rect, float to, float duration, TweenManager& manager) {
    return AxisTween(rect, 0, to, duration, manager);
}

TweenHandle TweenAnchoredPositionY(RectTransform& rect, float to, float duration, TweenManager& manager) {
    return AxisTween(rect, 1, to, duration, manager);
}

TweenHandle TweenAnchorMin(RectTransform& rect, const glm::vec2& to, float duration, TweenManager& manager) {
    return Vec2Tween(rect, to, duration, manager, &RectTransform::anchorMin, &RectTransform::anchorMin);
}

// The size delta stays, so moving one anchor resizes the element: a maximum going from 0.5 to 1
// under a parent 800 wide adds 400.
TweenHandle TweenAnchorMax(RectTransform& rect, const glm::vec2& to, float duration, TweenManager& manager) {
    return Vec2Tween(rect, to, duration, manager, &RectTransform::anchorMax, &RectTransform::anchorMax);
}

TweenHandle TweenSizeDelta(RectTransform& rect, const glm::vec2& to, float duration, TweenManager& manager) {
    return Vec2Tween(rect, to, duration, manager, &RectTransform::sizeDelta, &RectTransform::sizeDelta);
}

// The anchored position stays, so the rectangle slides: with the anchors together, a pivot going
// from 0 to 1 moves an element 100 wide by 100 to the left.
TweenHandle TweenPivot(RectTransform& rect, const glm::vec2& to, float duration, TweenManager& manager) {
    return Vec2Tween(rect, to, duration, manager, &RectTransform::pivot, &RectTransform::pivot);
}

}  // namespace engine
