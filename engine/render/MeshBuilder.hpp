#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Color.hpp"

namespace engine {

class Mesh;

// Builds a procedural mesh piece by piece: flat quads in a colour each, then the mesh with its normals.
class MeshBuilder {
public:
    void Reserve(std::size_t quads);
    std::size_t vertexCount() const { return _vertices.size(); }

    // The axis-aligned quad from (x0, y0) to (x1, y1) at depth z: corners (x0, y0), (x1, y0), (x0, y1),
    // (x1, y1), in that order, as two triangles (0, 2, 1) and (1, 2, 3).
    void AddQuad(float x0, float y0, float x1, float y1, float z, const Color& color);
    // The mesh of everything added, its normals computed; the builder is empty afterwards.
    std::shared_ptr<Mesh> Build(std::string name);

    // A ball centred on the origin, of rings from pole to pole and segments around, without colours.
    static std::shared_ptr<Mesh> Sphere(std::string name, float diameter, int segments, int rings);

private:
    std::vector<glm::vec3> _vertices;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
};

}  // namespace engine
