#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/SpriteShape.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// An image asset: a rectangle of a bitmap, or a procedural shape, with the metadata drawing needs. A sprite
// never changes after it is made and is shared by everything that shows it; source() says what it was made
// from (a file path, or the recipe of a procedural sprite).
class Sprite {
public:
    struct Settings {
        // Pixels of the sprite per world unit; canvas images take 100 pixels per canvas unit at 100.
        float pixelsPerUnit = 100.0f;
        // Nine-slice border in pixels: x left, y bottom, z right, w top. Zero means no slicing.
        glm::vec4 border{0.0f};
        // Normalized point of the sprite that sits on its object's position.
        glm::vec2 pivot{0.5f, 0.5f};
    };

    // The whole bitmap, or textureRect of it (pixels, rows from the top). A null bitmap is replaced by one
    // white pixel so that the sprite still draws as a tinted square.
    static std::shared_ptr<const Sprite> FromBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap,
                                                    std::string source, const Settings& settings);
    static std::shared_ptr<const Sprite> FromBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap,
                                                    std::string source, const Settings& settings,
                                                    const Rect& textureRect);
    // A shape of the given nominal size in pixels. detail is the corner radius of a rounded rectangle or the
    // thickness of a ring, in pixels; circles ignore it.
    static std::shared_ptr<const Sprite> FromShape(std::string name, SpriteShape shape, glm::vec2 size,
                                                   float detail, const Settings& settings);

    const std::string& name() const { return _name; }
    const std::string& source() const { return _source; }
    SpriteShape shape() const { return _shape; }
    bool isShape() const { return _shape != SpriteShape::Bitmap; }
    // Null for shapes.
    const std::shared_ptr<const Bitmap>& bitmap() const { return _bitmap; }
    const Rect& textureRect() const { return _textureRect; }
    // Nominal size in pixels.
    glm::vec2 size() const { return _size; }
    const glm::vec4& border() const { return _border; }
    bool hasBorder() const {
        return _border.x > 0.0f || _border.y > 0.0f || _border.z > 0.0f || _border.w > 0.0f;
    }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const glm::vec2& pivot() const { return _pivot; }
    float cornerRadius() const { return _shape == SpriteShape::RoundedRectangle ? _detail : 0.0f; }
    float thickness() const { return _shape == SpriteShape::Ring ? _detail : 0.0f; }

    // Texture coordinates of a normalized point of the sprite (0, 0 bottom-left; 1, 1 top-right).
    glm::vec2 Uv(glm::vec2 normalized) const;

    Sprite(std::string name, std::string source, SpriteShape shape, std::shared_ptr<const Bitmap> bitmap,
           const Rect& textureRect, glm::vec2 size, float detail, const Settings& settings);

private:
    std::string _name;
    std::string _source;
    SpriteShape _shape;
    std::shared_ptr<const Bitmap> _bitmap;
    Rect _textureRect;
    glm::vec2 _size;
    float _detail;
    glm::vec4 _border;
    float _pixelsPerUnit;
    glm::vec2 _pivot;
};

}  // namespace engine
