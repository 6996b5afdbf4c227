/*
 * Draws a sprite or a plain colour over an element's rectangle and reports the sprite's size in
 * canvas units, scaled by the canvas's reference pixels per unit over the sprite's own.
 */
#include "engine/canvas/Image.hpp"

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/SpriteDrawer.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

// Zero and negative values are ignored, since Populate divides by the multiplier.
void Image::pixelsPerUnitMultiplier(float value) {
    if (value > 0.0f) {
        _pixelsPerUnitMultiplier = value;
    }
}

float Image::ReferencePixelsPerUnit() const {
    const Canvas* owner = canvas();
    return owner != nullptr ? owner->referencePixelsPerUnit() : 100.0f;
}

// With a canvas reference of 100, a 64 by 32 sprite at 50 pixels per unit gives 128 by 64.
glm::vec2 Image::preferredSize() const {
    if (_sprite == nullptr) {
        return glm::vec2(0.0f);
    }
    return _sprite->size() * (ReferencePixelsPerUnit() / _sprite->pixelsPerUnit());
}

void Image::SetNativeSize() {
    if (_sprite == nullptr) {
        return;
    }
    RectTransform& rect = rectTransform();
    const glm::vec2 size = preferredSize();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::Populate(const CanvasDrawContext& context) {
    Rect area = rectTransform().rect();
    if (_preserveAspect && _sprite != nullptr && _sprite->size().y > 0.0f && area.height > 0.0f) {
        const float spriteAspect = _sprite->size().x / _sprite->size().y;
        // If the rectangle is relatively wider than the sprite, the width shrinks: a square sprite
        // in a 200 by 100 area is drawn 100 wide, moved in by 50. Otherwise the height shrinks in
        // the same way.
        if (area.width / area.height > spriteAspect) {
            const float width = area.height * spriteAspect;
            area = Rect(area.x + (area.width - width) * 0.5f, area.y, width, area.height);
        } else {
            const float height = area.width / spriteAspect;
            area = Rect(area.x, area.y + (area.height - height) * 0.5f, area.width, height);
        }
    }
    SpriteDrawer::Options options;
    options.mode = _type;
    options.fillCenter = _fillCenter;
    if (_sprite != nullptr) {
        options.unitsPerPixel =
            context.referencePixelsPerUnit / _sprite->pixelsPerUnit() / _pixelsPerUnitMultiplier;
    }
    SpriteDrawer::Draw(context.batcher, _sprite.get(), transform().localToWorldMatrix(), area,
                       Color32::From(color(), context.alpha), options);
}

}  // namespace engine
