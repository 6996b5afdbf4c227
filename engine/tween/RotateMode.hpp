#pragma once

namespace engine {

// How a rotation tween towards Euler angles travels.
enum class RotateMode {
    Shortest,  // the shortest way to the target orientation
    Euler,     // each Euler angle interpolated on its own, so turns beyond 360 degrees are kept
};

}  // namespace engine
