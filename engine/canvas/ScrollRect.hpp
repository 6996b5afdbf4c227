#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/IBeginDragHandler.hpp"
#include "engine/canvas/IDragHandler.hpp"
#include "engine/canvas/IEndDragHandler.hpp"
#include "engine/canvas/IInitializePotentialDragHandler.hpp"
#include "engine/canvas/IScrollHandler.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// A window (the viewport, by default its own element) onto a larger content element that the pointer drags
// and the wheel scrolls. The viewport clips the content's drawing and pointer input. Elastic content may be
// pulled past its edges with growing resistance and springs back; clamped content stops at its edges;
// with inertia it keeps moving after a drag and slows down by decelerationRate per second. Runs on unscaled
// time, so it scrolls while the game is paused.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return _content.get(); }
    void content(RectTransform* value) { _content = value; }
    // Its own element when unset.
    RectTransform* viewport() const { return _viewport.get(); }
    void viewport(RectTransform* value) { _viewport = value; }
    bool horizontal() const { return _horizontal; }
    void horizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void vertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void movementType(MovementType value) { _movementType = value; }
    // Seconds the elastic spring takes to bring the content back.
    float elasticity() const { return _elasticity; }
    void elasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void inertia(bool value) { _inertia = value; }
    float decelerationRate() const { return _decelerationRate; }
    void decelerationRate(float value) { _decelerationRate = value; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return _scrollSensitivity; }
    void scrollSensitivity(float value) { _scrollSensitivity = value; }
    // Canvas units per second.
    glm::vec2 velocity() const { return _velocity; }
    void velocity(glm::vec2 value) { _velocity = value; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    // 0 is the left (bottom) end of the content in view, 1 the right (top) end.
    glm::vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    const RectTransform* ViewRect() const;
    // In the viewport's local space; content smaller than the view is treated as filling it, aligned by
    // its pivot.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    glm::vec2 LocalPointer(const PointerEventData& eventData) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    ObjectRef<RectTransform> _content;
    ObjectRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 30.0f;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
};

}  // namespace engine
