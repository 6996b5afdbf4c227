#pragma once

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RenderDevice.hpp"

namespace engine {

// A device that asks for what a software renderer asks for (unscaled textures, shape edges where its
// triangles put them) and keeps the calls of the current frame instead of drawing them.
class SoftwareLikeDevice final : public RenderDevice {
public:
    struct DrawCall {
        std::shared_ptr<const Bitmap> texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    explicit SoftwareLikeDevice(glm::ivec2 size = {100, 100}) : _size(size) {}

    Backend backend() const override { return Backend::Sdl; }
    glm::ivec2 outputSize() const override { return _size; }
    bool prefersUnscaledTextures() const override { return true; }
    glm::vec2 FilledEdge(glm::vec2 point) const override {
        return {std::round(point.x) - 0.5f, std::round(point.y) + 0.5f};
    }
    std::shared_ptr<Bitmap> ReadPixels() override { return std::make_shared<Bitmap>(_size.x, _size.y); }

    const std::vector<DrawCall>& calls() const { return _calls; }
    // Every call's vertices on whole pixels, four to each pair of triangles.
    bool AllOnWholePixels() const {
        for (const DrawCall& call : _calls) {
            if (call.indices.size() % 6 != 0 || call.vertices.size() * 6 != call.indices.size() * 4) {
                return false;
            }
            for (const Vertex& vertex : call.vertices) {
                if (vertex.position != glm::floor(vertex.position)) {
                    return false;
                }
            }
        }
        return true;
    }

protected:
    void Clear(const Color&) override { _calls.clear(); }
    void ApplyClip(const std::optional<Rect>&) override {}
    void Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        _calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    void Present() override {}

private:
    glm::ivec2 _size;
    std::vector<DrawCall> _calls;
};

}  // namespace engine
