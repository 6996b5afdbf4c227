#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// How a mesh is coloured: a colour multiplying its vertex colours, and an optional texture read through the
// mesh's texture coordinates. Shared by the renderers that use it.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, const Color& color = Color::White())
        : _name(std::move(name)), _color(color) {}

    const std::string& name() const { return _name; }
    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    const std::shared_ptr<const Bitmap>& texture() const { return _texture; }
    void texture(std::shared_ptr<const Bitmap> value) { _texture = std::move(value); }

private:
    std::string _name;
    Color _color = Color::White();
    std::shared_ptr<const Bitmap> _texture;
};

}  // namespace engine
