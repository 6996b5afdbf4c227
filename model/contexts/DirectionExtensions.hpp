#pragma once

#include <glm/vec2.hpp>

#include "model/game/GameTypes.hpp"

class DirectionExtensions {
public:
    DirectionExtensions() = delete;

    // The unit grid step of a hint direction: None (0, 0), Up (0, 1), Right (1, 0), Down (0, -1),
    // Left (-1, 0). Any other value throws std::out_of_range naming "hintDirection" and the value.
    static glm::ivec2 GetDirection(HintDirection hintDirection);
    // The swipe heading in degrees that asks for the direction: Right (and None) 0, Up 90, Left 180,
    // Down 270, as the swipe input measures them.
    static float SwipeAngle(HintDirection hintDirection);
};
