#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Gathers consecutive triangles that share a texture and a clip rectangle into one device call, so that a
// frame of many sprites and glyphs costs few calls. Vertices come in screen pixels of the world's screen;
// when the device's output has another size they are scaled onto it as they are added.
class DrawBatcher {
public:
    explicit DrawBatcher(RenderDevice& device) : _device(device) {}
    DrawBatcher(const DrawBatcher&) = delete;
    DrawBatcher& operator=(const DrawBatcher&) = delete;
    ~DrawBatcher() { Flush(); }

    RenderDevice& device() const { return _device; }

    // Starts a frame afresh (no texture, the clip still to be sent) while keeping the buffers it grew.
    void Begin(glm::vec2 outputScale);

    // Output pixels per screen pixel, per axis.
    void outputScale(glm::vec2 value) { _outputScale = value; }
    glm::vec2 outputScale() const { return _outputScale; }

    const std::optional<Rect>& clip() const { return _clip; }
    void SetClip(const std::optional<Rect>& clip);

    // indices are relative to the given vertices.
    void Add(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
             std::span<const int> indices);
    // Corners in order around the quad (bottom-left, bottom-right, top-right, top-left or any rotation).
    void AddQuad(const std::shared_ptr<const Bitmap>& texture, const Vertex& a, const Vertex& b,
                 const Vertex& c, const Vertex& d);

    void Flush();

private:
    void Switch(const std::shared_ptr<const Bitmap>& texture);

    RenderDevice& _device;
    glm::vec2 _outputScale{1.0f};
    std::optional<Rect> _clip;
    bool _clipSent = false;
    std::shared_ptr<const Bitmap> _texture;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
