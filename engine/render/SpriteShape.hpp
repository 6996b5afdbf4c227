#pragma once

namespace engine {

// What a sprite is made of: a bitmap, or a shape that is drawn as geometry at whatever size it appears,
// with an anti-aliased edge one screen pixel wide.
enum class SpriteShape {
    Bitmap,
    Circle,            // fills the sprite's rectangle as an ellipse
    Ring,              // an ellipse outline of the sprite's thickness
    RoundedRectangle,  // rounded corners of the sprite's corner radius; the border makes it nine-slice
};

}  // namespace engine
