#pragma once

#include <glm/vec2.hpp>

#include "model/game/GameTypes.hpp"

class DirectionExtensions {
public:
    DirectionExtensions() = delete;

    // The unit grid step of a hint direction: None (0, 0), Up (0, 1), Right (1, 0), Down (0, -1),
    // Left (-1, 0). Any other value throws std::out_of_range naming "hintDirection" and the value.
    static glm::ivec2 GetDirection(HintDirection hintDirection);
};
