#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteDrawMode.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// A sprite in the world, in its object's local x-y plane around the sprite's pivot, tinted by a colour.
// Without a sprite it draws a square of one world unit in the plain colour.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void sprite(std::shared_ptr<const Sprite> value) { _sprite = std::move(value); }

    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    float alpha() const { return _color.a; }
    void alpha(float value) { _color.a = value; }

    SpriteDrawMode drawMode() const { return _drawMode; }
    void drawMode(SpriteDrawMode value) { _drawMode = value; }
    // World size: the sprite's pixels over its pixels per unit in Simple mode, the given size when Sliced.
    glm::vec2 size() const;
    void size(glm::vec2 value) { _size = value; }

    bool flipX() const { return _flipX; }
    void flipX(bool value) { _flipX = value; }
    bool flipY() const { return _flipY; }
    void flipY(bool value) { _flipY = value; }

    void Draw(RenderContext& context) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{1.0f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
