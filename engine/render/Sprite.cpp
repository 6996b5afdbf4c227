/*
 * Builds immutable sprites from a bitmap region or from a procedural shape and maps sprite
 * coordinates to texture coordinates. The factories bring their input into range before they
 * construct, and the constructor stores what it gets without checking. A bitmap sprite holds a
 * non-empty bitmap, while a shape sprite holds none, which is how Uv tells them apart.
 */
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/common.hpp>

namespace engine {

namespace {
Sprite::Settings Sanitized(Sprite::Settings settings) {
    // Written as a negation so that NaN also falls back to 100, as zero and negative values do.
    if (!(settings.pixelsPerUnit > 0.0f)) {
        settings.pixelsPerUnit = 100.0f;
    }
    settings.border = glm::max(settings.border, glm::vec4(0.0f));
    return settings;
}

std::string Whole(float value) {
    return std::to_string(std::lround(value));
}

// What a procedural sprite was drawn from, readable in logs and asset listings.
std::string ShapeRecipe(SpriteShape shape, glm::vec2 size, float detail) {
    // FromShape calls this after clamping, so the text gives the values the sprite really has, for
    // example "procedural ring 64x64 px, thickness 8 px".
    const std::string dimensions = Whole(size.x) + "x" + Whole(size.y) + " px";
    switch (shape) {
        case SpriteShape::Circle:
            return "procedural circle " + dimensions;
        case SpriteShape::Ring:
            return "procedural ring " + dimensions + ", thickness " + Whole(detail) + " px";
        case SpriteShape::RoundedRectangle:
        case SpriteShape::Bitmap:
            break;
    }
    return "procedural rounded rectangle " + dimensions + ", radius " + Whole(detail) + " px";
}
}  // namespace

Sprite::Sprite(std::string name, std::string source, SpriteShape shape, std::shared_ptr<const Bitmap> bitmap,
               const Rect& textureRect, glm::vec2 size, float detail, const Settings& settings)
    : _name(std::move(name)),
      _source(std::move(source)),
      _shape(shape),
      _bitmap(std::move(bitmap)),
      _textureRect(textureRect),
      _size(size),
      _detail(detail),
      _border(settings.border),
      _pixelsPerUnit(settings.pixelsPerUnit),
      _pivot(settings.pivot) {}

std::shared_ptr<const Sprite> Sprite::FromBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap,
                                                 std::string source, const Settings& settings) {
    if (bitmap == nullptr || bitmap->width() == 0 || bitmap->height() == 0) {
        // A missing or empty bitmap becomes one white pixel, so callers get a usable sprite and Uv
        // has no zero size to divide by.
        bitmap = std::make_shared<Bitmap>(1, 1, Color32(255, 255, 255, 255));
    }
    // Computed before the call below, which moves the bitmap away.
    const Rect whole(0.0f, 0.0f, static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height()));
    return FromBitmap(std::move(name), std::move(bitmap), std::move(source), settings, whole);
}

std::shared_ptr<const Sprite> Sprite::FromBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap,
                                                 std::string source, const Settings& settings,
                                                 const Rect& textureRect) {
    if (bitmap == nullptr || bitmap->width() == 0 || bitmap->height() == 0) {
        // The other overload substitutes the white pixel and calls back with a bitmap that passes
        // this test, so the two do not loop. The requested rectangle is dropped, as it meant
        // nothing for that pixel.
        return FromBitmap(std::move(name), nullptr, std::move(source), settings);
    }
    const auto width = static_cast<float>(bitmap->width());
    const auto height = static_cast<float>(bitmap->height());
    const float x = std::clamp(textureRect.x, 0.0f, width);
    const float y = std::clamp(textureRect.y, 0.0f, height);
    // The extent is limited by what remains after the clamped origin: in a bitmap 64 wide, x 50
    // with width 30 keeps 14. A negative origin moves to 0 without shortening the width. The
    // clamped size also becomes the sprite's size.
    const Rect clamped(x, y, std::clamp(textureRect.width, 0.0f, width - x),
                       std::clamp(textureRect.height, 0.0f, height - y));
    return std::make_shared<const Sprite>(std::move(name), std::move(source), SpriteShape::Bitmap,
                                          std::move(bitmap), clamped, clamped.size(), 0.0f,
                                          Sanitized(settings));
}

std::shared_ptr<const Sprite> Sprite::FromShape(std::string name, SpriteShape shape, glm::vec2 size,
                                                float detail, const Settings& settings) {
    size = glm::max(size, glm::vec2(1.0f));
    Settings sane = Sanitized(settings);
    const float halfMin = std::min(size.x, size.y) * 0.5f;
    // A radius or thickness cannot pass half the shorter side: a 100 by 40 shape allows at most
    // 20. This must come before the border takes its value from detail.
    detail = std::clamp(detail, 0.0f, halfMin);
    if (shape == SpriteShape::RoundedRectangle && sane.border == glm::vec4(0.0f)) {
        // Sliced drawing keeps the corners at their size whatever the rectangle.
        sane.border = glm::vec4(detail);
    }
    // There are no pixels to show here, so the shape becomes a plain rectangle with square
    // corners. The border step has already passed, so the border stays as the settings gave it.
    if (shape == SpriteShape::Bitmap) {
        shape = SpriteShape::RoundedRectangle;
        detail = 0.0f;
    }
    return std::make_shared<const Sprite>(std::move(name), ShapeRecipe(shape, size, detail), shape, nullptr,
                                          Rect(0.0f, 0.0f, size.x, size.y), size, detail, sane);
}

glm::vec2 Sprite::Uv(glm::vec2 normalized) const {
    // Procedural shapes have no texture, so the coordinates pass through without a flip.
    if (_bitmap == nullptr) {
        return normalized;
    }
    const auto width = static_cast<float>(_bitmap->width());
    const auto height = static_cast<float>(_bitmap->height());
    // For the rectangle (16, 0, 32, 32) in a 64 by 64 bitmap, the sprite's bottom left (0, 0) maps
    // to (0.25, 0.5) and its top right (1, 1) to (0.75, 0).
    const float u = (_textureRect.x + normalized.x * _textureRect.width) / width;
    // Texture rows run from the top, sprite coordinates from the bottom.
    const float v = (_textureRect.y + (1.0f - normalized.y) * _textureRect.height) / height;
    return {u, v};
}

}  // namespace engine
