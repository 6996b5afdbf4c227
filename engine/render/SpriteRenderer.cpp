/*
 * Places a sprite in its object's local plane and leaves the geometry to SpriteDrawer. Draw takes
 * its extent from size(), so the reported size and the drawn rectangle agree.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/SpriteDrawer.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

glm::vec2 SpriteRenderer::size() const {
    if (_sprite != nullptr && _drawMode == SpriteDrawMode::Simple) {
        return _sprite->size() / _sprite->pixelsPerUnit();
    }
    // Without a sprite the stored size counts only in Sliced mode.
    return _sprite != nullptr || _drawMode == SpriteDrawMode::Sliced ? _size : glm::vec2(1.0f);
}

void SpriteRenderer::Draw(RenderContext& context) {
    const glm::vec2 extent = size();
    const glm::vec2 pivot = _sprite != nullptr ? _sprite->pivot() : glm::vec2(0.5f);
    // Puts the pivot at the local origin: pivot (0.5, 0) with extent (2, 1) spans x -1 to 1 and y
    // 0 to 1.
    const Rect rect(-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y);
    SpriteDrawer::Options options;
    options.mode = _drawMode;
    options.unitsPerPixel = _sprite != nullptr ? 1.0f / _sprite->pixelsPerUnit() : 0.01f;
    options.flipX = _flipX;
    options.flipY = _flipY;
    SpriteDrawer::Draw(context.batcher, _sprite.get(),
                       context.worldToScreen * transform().localToWorldMatrix(), rect,
                       Color32::From(_color, context.alpha), options);
}

}  // namespace engine
