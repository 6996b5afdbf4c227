#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/PictureCache.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Where frames are drawn: coloured, optionally textured triangles in screen pixels (origin at the
// bottom-left), clipped to an optional rectangle, over a cleared background. A frame is BeginFrame, any
// number of clip changes and triangle lists, then EndFrame, which shows it. Owned by the program.
class RenderDevice {
public:
    enum class Backend { Sdl, Null };

    virtual ~RenderDevice() = default;

    virtual Backend backend() const = 0;
    // The drawable size in pixels, as of the current frame.
    virtual glm::ivec2 outputSize() const = 0;
    // Scaling a texture while drawing costs this device a pass over the pixels and more (a software
    // renderer): pictures are better made once at the size they are drawn at and copied.
    virtual bool prefersUnscaledTextures() const { return false; }
    // Where an anti-aliased edge through this output point shows when the device fills it as triangles:
    // flat shapes drawn as pictures put their edges there, so that they look as they did as triangles.
    virtual glm::vec2 FilledEdge(glm::vec2 point) const { return point; }
    // Pictures made for this device's output pixels; a new frame begins a new use of them.
    PictureCache& pictures() { return _pictures; }

    void BeginFrame(const Color& clearColor);
    // Screen pixels; std::nullopt draws everywhere.
    void SetClip(const std::optional<Rect>& clip) { ApplyClip(clip); }
    // indices name triples of vertices; a null texture draws the vertex colours alone. The device keeps a
    // texture for each bitmap it was given while that bitmap lives, uploading it again when its version
    // moves. Indices outside the vertex list drop the call with a log line.
    void DrawTriangles(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    void EndFrame();

    // The pixels drawn so far in the current frame, rows from the top.
    virtual std::shared_ptr<Bitmap> ReadPixels() = 0;

    // With this on, every frame's pixels are kept as it ends, so that the last frame can be saved after it
    // has been shown (a shown frame cannot be read back on every back end).
    bool keepLastFrame() const { return _keepLastFrame; }
    void keepLastFrame(bool value) { _keepLastFrame = value; }
    const std::shared_ptr<Bitmap>& lastFrame() const { return _lastFrame; }
    // Writes the kept last frame, or the current pixels when none was kept, as PNG. False (logged) on
    // failure.
    bool SaveScreenshot(const std::filesystem::path& path);

    const RenderStats& frameStats() const { return _stats; }
    int framesDrawn() const { return _framesDrawn; }

protected:
    void CountFilledTriangles(int count) { _stats.filledTriangles += count; }

    virtual void Clear(const Color& clearColor) = 0;
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;
    virtual void Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual void Present() = 0;

private:
    PictureCache _pictures;
    bool _keepLastFrame = false;
    std::shared_ptr<Bitmap> _lastFrame;
    RenderStats _stats;
    int _framesDrawn = 0;
};

}  // namespace engine
