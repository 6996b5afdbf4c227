#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// The layout rectangle of a canvas element, placed in its parent's rectangle: the anchors are points of
// the parent's rectangle in units of its size (minimum and maximum; apart they stretch the element with
// the parent), the pivot is the point of the element's own rectangle that sits at the anchored position
// relative to the anchors, and the size delta is what the element adds to the anchors' span. Scale and
// rotation are those of the object's transform, around the pivot.
//
// The object's transform follows the layout: its local position is the pivot's place in the parent's
// local space (whose origin is the parent's pivot), so in a screen-space canvas the world position of an
// element is its pivot in screen pixels. A move made on the transform directly is taken over into the
// anchored position at the next layout, as if it had been made here.
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rect transform, added when it has none.
    static RectTransform& Ensure(GameObject& object);
    // The object's rect transform, set to fill its parent exactly.
    static RectTransform& Stretch(GameObject& object);

    const glm::vec2& anchorMin() const { return _anchorMin; }
    void anchorMin(const glm::vec2& value);
    const glm::vec2& anchorMax() const { return _anchorMax; }
    void anchorMax(const glm::vec2& value);
    const glm::vec2& pivot() const { return _pivot; }
    void pivot(const glm::vec2& value);
    const glm::vec2& anchoredPosition() const { return _anchoredPosition; }
    void anchoredPosition(const glm::vec2& value);
    const glm::vec2& sizeDelta() const { return _sizeDelta; }
    void sizeDelta(const glm::vec2& value);
    // Corners relative to the anchors: the lower-left and the upper-right.
    glm::vec2 offsetMin() const;
    void offsetMin(const glm::vec2& value);
    glm::vec2 offsetMax() const;
    void offsetMax(const glm::vec2& value);

    glm::vec3 localScale() const;
    void localScale(const glm::vec3& value);
    glm::quat localRotation() const;
    void localRotation(const glm::quat& value);
    glm::vec3 localEulerAngles() const;
    void localEulerAngles(const glm::vec3& degrees);

    // The element's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // The size of the rectangle the anchors refer to: the parent element's, or the canvas' for a canvas.
    glm::vec2 parentSize() const;
    RectTransform* parentRectTransform() const;
    // Keeps the anchors and changes the size delta so that the size along the axis becomes size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // All four placement values at once, with one layout update (layout groups use it every frame).
    void SetLayout(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& anchoredPosition,
                   const glm::vec2& sizeDelta);

    // World corners (screen pixels in a screen-space canvas): lower-left, upper-left, upper-right,
    // lower-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The axis-aligned screen rectangle around the world corners.
    Rect WorldBounds() const;
    // A world (screen) point in the element's local plane.
    glm::vec2 WorldToLocal(const glm::vec2& world) const;
    bool ContainsWorldPoint(const glm::vec2& world) const;

    // Brings the transform's local position in line with the layout; with children, the same below.
    void SyncTransform(bool children = true);

protected:
    void Awake() override { SyncTransform(); }

private:
    bool DrivenByCanvas() const;
    void SyncSelf();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec3 _written{0.0f};
    bool _hasWritten = false;
};

}  // namespace engine
