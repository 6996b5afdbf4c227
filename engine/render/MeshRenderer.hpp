#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// Draws the mesh of the MeshFilter on its object: vertex colours times the material colour times this
// renderer's own colour. With sortTriangles the triangles draw from the farthest to the nearest, which is
// what a solid-looking 3D model needs without a depth buffer; flat meshes leave it off.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void sharedMaterial(std::shared_ptr<Material> value) { _material = std::move(value); }

    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    float alpha() const { return _color.a; }
    void alpha(float value) { _color.a = value; }

    bool sortTriangles() const { return _sortTriangles; }
    void sortTriangles(bool value) { _sortTriangles = value; }

    void Draw(RenderContext& context) override;

private:
    std::shared_ptr<Material> _material;
    Color _color = Color::White();
    bool _sortTriangles = false;
    bool _reportedBadIndex = false;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<float> _depths;
    std::vector<std::size_t> _order;
    std::vector<int> _sortedIndices;
};

}  // namespace engine
