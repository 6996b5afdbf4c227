#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Sets the scale factor of the canvas on its object. With ScaleWithScreenSize the reference resolution is
// the layout's design size: matchWidthOrHeight 0 fits the width, 1 the height, in between blends the two
// logarithmically, so that a window of any shape keeps the layout; Expand and Shrink take the smaller and
// the larger of the two factors.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _mode; }
    void uiScaleMode(ScaleMode value) { _mode = value; }
    float scaleFactor() const { return _scaleFactor; }
    void scaleFactor(float value);
    const glm::vec2& referenceResolution() const { return _referenceResolution; }
    // Components that are not positive are refused.
    void referenceResolution(const glm::vec2& value);
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void screenMatchMode(ScreenMatchMode value) { _matchMode = value; }
    float matchWidthOrHeight() const { return _match; }
    void matchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void referencePixelsPerUnit(float value);

    // The factor for a screen of that size in pixels.
    float ScaleFor(const glm::vec2& screenSize) const;

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    glm::vec2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
