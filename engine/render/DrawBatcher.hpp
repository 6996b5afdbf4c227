#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.hpp"
#include "engine/render/PixelRect.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Gathers consecutive triangles that share a texture and a clip rectangle into one device call, so that a
// frame of many sprites and glyphs costs few calls. Vertices come in screen pixels of the world's screen;
// when the device's output has another size they are scaled onto it as they are added.
//
// On a device that prefers unscaled textures (a software renderer), a quad that lies square on the output
// is drawn on the whole output pixels the renderer would cover, and one whose texture would be scaled or
// mirrored is drawn from a picture resampled to exactly its size (bilinear, as the renderer's own scaling),
// kept in the device's picture cache: the renderer then fills and copies pixels instead of scaling them or
// filling triangles.
class DrawBatcher {
public:
    explicit DrawBatcher(RenderDevice& device) : _device(device), _outputHeight(device.outputSize().y) {}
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
    // Whole output pixels (origin bottom-left, not scaled by outputScale), showing the texture's rectangle
    // from uvTopLeft to uvBottomRight, or without a texture the plain colour.
    void AddPixelRect(const std::shared_ptr<const Bitmap>& texture, const PixelRect& output,
                      glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, Color32 color);

    void Flush();

private:
    void Switch(const std::shared_ptr<const Bitmap>& texture);
    void PushQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Draws a quad given in output pixels on whole pixels when it lies square on the output; false when it
    // does not.
    bool AddUnscaled(const std::shared_ptr<const Bitmap>& texture, const Vertex (&corners)[4]);

    RenderDevice& _device;
    int _outputHeight;
    glm::vec2 _outputScale{1.0f};
    std::optional<Rect> _clip;
    bool _clipSent = false;
    std::shared_ptr<const Bitmap> _texture;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
