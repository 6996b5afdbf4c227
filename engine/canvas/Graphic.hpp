#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/CanvasDrawContext.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

class Canvas;
class RectTransform;

// Base of what a canvas draws over an element's rectangle (images, labels). The colour tints it; with
// raycastTarget the pointer stops at it (even where it is transparent), otherwise the pointer passes
// through. Disabling the behaviour hides it and lets the pointer through.
class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    float alpha() const { return _color.a; }
    // Replaces only the alpha.
    void alpha(float value) { _color.a = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }

    // The element's layout rectangle (added with the graphic when missing).
    RectTransform& rectTransform() const;
    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const;

    // The size the graphic would like for its content, in canvas units (0 where it has none).
    virtual glm::vec2 preferredSize() const { return glm::vec2(0.0f); }
    // Whether a screen point hits the graphic; masks and canvas groups are the caller's business.
    virtual bool Raycast(const glm::vec2& screenPoint) const;
    virtual void Populate(const CanvasDrawContext& context) = 0;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
