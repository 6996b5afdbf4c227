#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.hpp"

namespace engine {

// The back end of headless runs and tests: draws nothing, and keeps what the current frame asked for so that
// tests can look at the geometry. Its pixels are the clear colour.
class NullRenderDevice final : public RenderDevice {
public:
    struct DrawCall {
        std::shared_ptr<const Bitmap> texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Rect> clip;
    };

    explicit NullRenderDevice(glm::ivec2 size = {540, 960});

    Backend backend() const override { return Backend::Null; }
    glm::ivec2 outputSize() const override { return _size; }
    void outputSize(glm::ivec2 value);

    std::shared_ptr<Bitmap> ReadPixels() override;

    // Calls of the current (or last finished) frame, in order. Off by default in long runs: see record().
    const std::vector<DrawCall>& calls() const { return _calls; }
    bool record() const { return _record; }
    void record(bool value) { _record = value; }
    const Color& clearColor() const { return _clearColor; }

protected:
    void Clear(const Color& clearColor) override;
    void ApplyClip(const std::optional<Rect>& clip) override { _clip = clip; }
    void Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    void Present() override {}

private:
    glm::ivec2 _size;
    bool _record = true;
    Color _clearColor = Color::Black();
    std::optional<Rect> _clip;
    std::vector<DrawCall> _calls;
};

}  // namespace engine
