#pragma once

namespace engine {

// Insets from the four edges of a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
