/*
 * Turns the mesh of the object's MeshFilter into screen-space triangles and hands them to the
 * batcher in one call. Draw projects and tints every vertex, copies the index triples that stay in
 * range, reorders those by depth when sorting is on, and adds the result. The member vectors are
 * scratch buffers that keep their capacity between calls; each is refilled before it is read, so
 * no geometry carries over from one draw to the next.
 */
#include "engine/render/MeshRenderer.hpp"

#include <algorithm>
#include <numeric>

#include "engine/log/Logger.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void MeshRenderer::Draw(RenderContext& context) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->mesh() == nullptr) {
        return;
    }
    const Mesh& mesh = *filter->mesh();
    const std::vector<glm::vec3>& positions = mesh.vertices();
    const std::size_t count = positions.size();
    if (count == 0 || mesh.triangles().size() < 3) {
        return;
    }
    const glm::mat4& localToWorld = transform().localToWorldMatrix();
    const glm::mat4 localToScreen = context.worldToScreen * localToWorld;
    // One tint serves the whole mesh; without a material, white leaves the renderer's own colour
    // unchanged.
    const Color tint = Multiply(_material != nullptr ? _material->color() : Color::White(), _color);
    // Colours and uvs are used only when there is exactly one per vertex. A list of another length
    // is ignored as a whole, which keeps the indexing below in range.
    const bool hasColors = mesh.colors().size() == count;
    const bool hasUv = mesh.uv().size() == count;

    _vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec4 screen = localToScreen * glm::vec4(positions[i], 1.0f);
        const Color color = hasColors ? Multiply(mesh.colors()[i], tint) : tint;
        _vertices[i] = {{screen.x, screen.y},
                        Color32::From(color, context.alpha),
                        hasUv ? mesh.uv()[i] : glm::vec2(0.0f)};
    }

    const std::vector<int>& triangles = mesh.triangles();
    const auto limit = static_cast<int>(count);
    _indices.clear();
    _indices.reserve(triangles.size());
    // The bound i + 2 leaves out an incomplete last triple: with 7 indices the loop runs for i = 0
    // and 3, and index 6 is dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        // One bad corner drops only its own triangle. Left in, it would read outside positions in
        // the depth pass below.
        if (a < 0 || b < 0 || c < 0 || a >= limit || b >= limit || c >= limit) {
            // The flag is not reset, so a renderer warns once even if it later gets another faulty
            // mesh.
            if (!_reportedBadIndex) {
                _reportedBadIndex = true;
                Logger::Get("MeshRenderer")
                    .Warn("Mesh '" + mesh.name() + "' on '" + gameObject().name() +
                          "' has triangles outside its vertices; skipping them");
            }
            continue;
        }
        _indices.insert(_indices.end(), {a, b, c});
    }

    if (_sortTriangles && _indices.size() > 3) {
        const glm::mat4 localToCamera = context.worldToCamera * localToWorld;
        const std::size_t triangleCount = _indices.size() / 3;
        _depths.resize(triangleCount);
        for (std::size_t t = 0; t < triangleCount; ++t) {
            float depth = 0.0f;
            for (std::size_t k = 0; k < 3; ++k) {
                // The sum of the three z values ranks triangles just as their mean would, without
                // the division: corners at 1, 2, 3 give 6 and corners at 2, 2, 5 give 9, so the
                // second triangle draws first.
                depth += (localToCamera *
                          glm::vec4(positions[static_cast<std::size_t>(_indices[t * 3 + k])], 1.0f))
                             .z;
            }
            _depths[t] = depth;
        }
        _order.resize(triangleCount);
        std::iota(_order.begin(), _order.end(), std::size_t{0});
        // Far to near, ties in mesh order (the order a stable sort would keep, without its buffer).
        std::sort(_order.begin(), _order.end(), [this](std::size_t a, std::size_t b) {
            return _depths[a] != _depths[b] ? _depths[a] > _depths[b] : a < b;
        });
        std::vector<int>& sorted = _sortedIndices;
        sorted.clear();
        // Triples go to a second buffer because writing in place would overwrite ones not yet
        // read. With order {1, 0}, {0, 2, 1, 1, 2, 3} becomes {1, 2, 3, 0, 2, 1}; the swap then
        // lets both buffers keep their memory.
        for (const std::size_t t : _order) {
            sorted.insert(sorted.end(), {_indices[t * 3], _indices[t * 3 + 1], _indices[t * 3 + 2]});
        }
        _indices.swap(sorted);
    }

    context.batcher.Add(_material != nullptr ? _material->texture() : nullptr, _vertices, _indices);
}

}  // namespace engine
