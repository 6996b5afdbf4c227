/*
 * Maps a hint direction to a unit step and to an angle in degrees. The two differ on unlisted
 * values: GetDirection throws, SwipeAngle returns 0.
 */
#include "model/contexts/DirectionExtensions.hpp"

#include <stdexcept>
#include <string>

glm::ivec2 DirectionExtensions::GetDirection(HintDirection hintDirection) {
    switch (hintDirection) {
        case HintDirection::None:
            return {0, 0};
        case HintDirection::Up:
            return {0, 1};
        case HintDirection::Right:
            return {1, 0};
        case HintDirection::Down:
            return {0, -1};
        case HintDirection::Left:
            return {-1, 0};
    }
    // Reached only by a value that no case names, such as a number cast to the enum.
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'hintDirection')\nActual value "
        "was " +
        std::to_string(static_cast<std::int32_t>(hintDirection)) + ".");
}

// Angles run counter-clockwise from Right, matching GetDirection: Up is (0, 1) and 90.
float DirectionExtensions::SwipeAngle(HintDirection hintDirection) {
    switch (hintDirection) {
        case HintDirection::Up:
            return 90.0f;
        case HintDirection::Left:
            return 180.0f;
        case HintDirection::Down:
            return 270.0f;
        // Right and None share this result.
        default:
            return 0.0f;
    }
}
