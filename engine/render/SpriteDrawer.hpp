#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Color32.hpp"
#include "engine/render/DrawBatcher.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteDrawMode.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Draws a sprite over a rectangle of a local plane: bitmaps as textured quads (nine quads when sliced),
// shapes through ShapeBuilder. Sprite renderers and canvas images share it.
class SpriteDrawer {
public:
    struct Options {
        SpriteDrawMode mode = SpriteDrawMode::Simple;
        // Local units per sprite pixel: the size of a sliced border or corner.
        float unitsPerPixel = 0.01f;
        bool fillCenter = true;
        bool flipX = false;
        bool flipY = false;
        // Round shapes centred on whole output pixels (ShapeBuilder::Ellipse).
        bool wholePixels = false;
    };

    // A null sprite draws the rectangle in the plain colour.
    static void Draw(DrawBatcher& batcher, const Sprite* sprite, const glm::mat4& localToScreen,
                     const Rect& rect, Color32 color, const Options& options);
};

}  // namespace engine
