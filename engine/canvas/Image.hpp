#pragma once

#include <memory>

#include "engine/canvas/Graphic.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteDrawMode.hpp"

namespace engine {

// A sprite over the element's rectangle, tinted by the colour; without a sprite, the rectangle in the plain
// colour. Sliced images keep the sprite's border at its pixel size (times the canvas' reference pixels per
// unit over the sprite's, over pixelsPerUnitMultiplier) and stretch the middle.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void sprite(std::shared_ptr<const Sprite> value) { _sprite = std::move(value); }
    SpriteDrawMode type() const { return _type; }
    void type(SpriteDrawMode value) { _type = value; }
    bool fillCenter() const { return _fillCenter; }
    void fillCenter(bool value) { _fillCenter = value; }
    // Draws the sprite at its own aspect ratio, centred in the rectangle.
    bool preserveAspect() const { return _preserveAspect; }
    void preserveAspect(bool value) { _preserveAspect = value; }
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void pixelsPerUnitMultiplier(float value);

    // Sizes the element to the sprite's pixels.
    void SetNativeSize();
    glm::vec2 preferredSize() const override;
    void Populate(const CanvasDrawContext& context) override;

private:
    float ReferencePixelsPerUnit() const;

    std::shared_ptr<const Sprite> _sprite;
    SpriteDrawMode _type = SpriteDrawMode::Simple;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine
