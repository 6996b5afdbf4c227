/*
 * Collects scaled vertices and indices until the texture or clip changes, then hands them to the
 * device in one call. Pending triangles belong to the current texture and clip, so each change of
 * either flushes first. Destruction flushes the rest.
 */
#include "engine/render/DrawBatcher.hpp"

namespace engine {

void DrawBatcher::Begin(glm::vec2 outputScale) {
    Flush();
    _outputScale = outputScale;
    _clip.reset();
    _clipSent = false;
    _texture.reset();
}

void DrawBatcher::SetClip(const std::optional<Rect>& clip) {
    if (_clipSent && clip == _clip) {
        return;
    }
    // Must come before the device gets the new clip, or triangles gathered under the old one would
    // be cut by it.
    Flush();
    _clip = clip;
    _clipSent = true;
    if (clip) {
        _device.SetClip(Rect(clip->x * _outputScale.x, clip->y * _outputScale.y, clip->width * _outputScale.x,
                             clip->height * _outputScale.y));
    } else {
        _device.SetClip(std::nullopt);
    }
}

void DrawBatcher::Switch(const std::shared_ptr<const Bitmap>& texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
    // After Begin the device may still hold an earlier clip, so the first geometry sends the
    // current one, even when that is no clip.
    if (!_clipSent) {
        SetClip(_clip);
    }
}

void DrawBatcher::Add(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    Switch(texture);
    // Indices are shifted past the vertices already waiting: with 4 in the buffer, 0, 1, 3 become
    // 4, 5, 7.
    const auto base = static_cast<int>(_vertices.size());
    for (Vertex vertex : vertices) {
        vertex.position *= _outputScale;
        _vertices.push_back(vertex);
    }
    for (const int index : indices) {
        _indices.push_back(base + index);
    }
}

void DrawBatcher::AddQuad(const std::shared_ptr<const Bitmap>& texture, const Vertex& a, const Vertex& b,
                          const Vertex& c, const Vertex& d) {
    Switch(texture);
    const auto base = static_cast<int>(_vertices.size());
    for (const Vertex* corner : {&a, &b, &c, &d}) {
        Vertex vertex = *corner;
        vertex.position *= _outputScale;
        _vertices.push_back(vertex);
    }
    // Split along the b-d diagonal: SDL's software renderer recognises quads in this order as rectangles
    // and blits them, several times faster than filling two triangles.
    for (const int index : {0, 1, 3, 1, 2, 3}) {
        _indices.push_back(base + index);
    }
}

void DrawBatcher::Flush() {
    if (!_indices.empty()) {
        _device.DrawTriangles(_texture, _vertices, _indices);
    }
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
