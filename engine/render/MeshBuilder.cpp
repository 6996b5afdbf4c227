/*
 * Builds meshes from quads or as a sphere. AddQuad appends to shared vertex, colour and index
 * lists, and Build moves them into a mesh, leaving the builder empty for the next one. Sphere
 * works on lists of its own and leaves the quads alone.
 */
#include "engine/render/MeshBuilder.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/Mesh.hpp"

namespace engine {

void MeshBuilder::Reserve(std::size_t quads) {
    // Counts come on top of what is already held: 10 quads make room for 40 more vertices and 60
    // more indices.
    _vertices.reserve(_vertices.size() + quads * 4);
    _colors.reserve(_colors.size() + quads * 4);
    _triangles.reserve(_triangles.size() + quads * 6);
}

void MeshBuilder::AddQuad(float x0, float y0, float x1, float y1, float z, const Color& color) {
    const int first = static_cast<int>(_vertices.size());
    // One push at a time: a range insert of an initializer list here is misread by the optimiser.
    for (const glm::vec3& corner :
         {glm::vec3(x0, y0, z), glm::vec3(x1, y0, z), glm::vec3(x0, y1, z), glm::vec3(x1, y1, z)}) {
        _vertices.push_back(corner);
        _colors.push_back(color);
    }
    // With x0 < x1 and y0 < y1 both triangles wind so that their normals point to -z. A second
    // quad starts at 4 and adds 4 6 5 and 5 6 7.
    for (int offset : {0, 2, 1, 1, 2, 3}) {
        _triangles.push_back(first + offset);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->vertices(std::exchange(_vertices, {}));
    mesh->colors(std::exchange(_colors, {}));
    mesh->triangles(std::exchange(_triangles, {}));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(std::string name, float diameter, int segments, int rings) {
    const float radius = diameter / 2;
    std::vector<glm::vec3> vertices;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // The last column repeats the first, closing the seam: 16 segments and 8 rings give 17 x 9
        // = 153 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
            vertices.emplace_back(radius * std::sin(polar) * std::cos(azimuth),
                                  radius * std::sin(polar) * std::sin(azimuth), radius * std::cos(polar));
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // With 4 segments, ring 1 and segment 2 give a = 7 and, one ring further on, b = 12,
            // hence triangles 7 12 8 and 8 12 13, wound to face outwards.
            const int a = ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            for (int index : {a, b, a + 1, a + 1, b, b + 1}) {
                triangles.push_back(index);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->vertices(std::move(vertices));
    mesh->triangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine
