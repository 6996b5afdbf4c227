/*
 * Records what a frame asks for instead of drawing it: Clear starts a new record, and each later
 * Draw appends to it together with the clip then in force.
 */
#include "engine/render/NullRenderDevice.hpp"

#include <glm/common.hpp>

namespace engine {

// Each side is at least 1, so (0, 600) becomes (1, 600).
NullRenderDevice::NullRenderDevice(glm::ivec2 size) : _size(glm::max(size, glm::ivec2(1))) {}

void NullRenderDevice::outputSize(glm::ivec2 value) {
    _size = glm::max(value, glm::ivec2(1));
}

std::shared_ptr<Bitmap> NullRenderDevice::ReadPixels() {
    return std::make_shared<Bitmap>(_size.x, _size.y, Color32::From(_clearColor));
}

void NullRenderDevice::Clear(const Color& clearColor) {
    _clearColor = clearColor;
    _clip.reset();
    _calls.clear();
}

void NullRenderDevice::Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (!_record) {
        return;
    }
    // Vertices and indices are copied, since the spans only borrow the caller's buffers.
    _calls.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, _clip});
}

}  // namespace engine
