#pragma once

#include <cstdint>

namespace engine {

// Who made a picture of the picture cache: the first value of its key, so that makers never share keys.
enum class PictureKind : std::int32_t {
    Resampled = 1,  // a rectangle of a bitmap at another size or mirrored
    Ellipse,        // a filled ellipse
    EllipseRing,    // an ellipse outline
    Corner,         // one corner of a rounded rectangle
    Shape,          // a whole shape turned on the output, drawn as a textured quad
};

}  // namespace engine
