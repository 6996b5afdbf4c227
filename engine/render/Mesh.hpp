#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Bounds.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// Vertices with optional per-vertex colours and texture coordinates, and triangles as triples of vertex
// indices. Colours and texture coordinates apply only when there is one per vertex.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }

    const std::vector<glm::vec3>& vertices() const { return _vertices; }
    void vertices(std::vector<glm::vec3> value);
    const std::vector<int>& triangles() const { return _triangles; }
    void triangles(std::vector<int> value) { _triangles = std::move(value); }
    const std::vector<Color>& colors() const { return _colors; }
    void colors(std::vector<Color> value) { _colors = std::move(value); }
    const std::vector<glm::vec2>& uv() const { return _uv; }
    void uv(std::vector<glm::vec2> value) { _uv = std::move(value); }
    const std::vector<glm::vec3>& normals() const { return _normals; }
    void normals(std::vector<glm::vec3> value) { _normals = std::move(value); }

    std::size_t vertexCount() const { return _vertices.size(); }
    std::size_t triangleCount() const { return _triangles.size() / 3; }
    const Bounds& bounds() const { return _bounds; }

    // Area-weighted face normals summed at each vertex; triangles with indices out of range are skipped.
    void RecalculateNormals();
    void RecalculateBounds();
    void Clear();

private:
    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<Color> _colors;
    std::vector<glm::vec2> _uv;
    std::vector<glm::vec3> _normals;
    Bounds _bounds;
};

}  // namespace engine
