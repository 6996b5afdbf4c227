/*
 * Keeps the data derived from a mesh's vertices and triangles: bounds follow each vertex change,
 * while normals are rebuilt only on request.
 */
#include "engine/render/Mesh.hpp"

#include <glm/geometric.hpp>

namespace engine {

void Mesh::vertices(std::vector<glm::vec3> value) {
    _vertices = std::move(value);
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), glm::vec3(0.0f));
    const auto count = static_cast<int>(_vertices.size());
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const int a = _triangles[i];
        const int b = _triangles[i + 1];
        const int c = _triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        // The cross product is twice the triangle's area long, which gives the weighting.
        const glm::vec3 face =
            glm::cross(_vertices[static_cast<std::size_t>(b)] - _vertices[static_cast<std::size_t>(a)],
                       _vertices[static_cast<std::size_t>(c)] - _vertices[static_cast<std::size_t>(a)]);
        for (const int index : {a, b, c}) {
            _normals[static_cast<std::size_t>(index)] += face;
        }
    }
    for (glm::vec3& normal : _normals) {
        const float length = glm::length(normal);
        // Vertices in no valid triangle, or whose faces cancel out, would divide by zero; they get
        // -z.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 0.0f, -1.0f);
    }
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts at a vertex, so the box holds nothing but the mesh's own extent.
    _bounds = Bounds::AtPoint(_vertices.front());
    for (const glm::vec3& vertex : _vertices) {
        _bounds.Encapsulate(vertex);
    }
}

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _colors.clear();
    _uv.clear();
    _normals.clear();
    _bounds = Bounds();
}

}  // namespace engine
