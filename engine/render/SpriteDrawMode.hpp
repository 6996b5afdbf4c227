#pragma once

namespace engine {

// Simple stretches the whole sprite over the rectangle; Sliced keeps the sprite's border (its corners) at
// their size and stretches the middle.
enum class SpriteDrawMode { Simple, Sliced };

}  // namespace engine
