#pragma once

#include <optional>
#include <string_view>

#include "model/game/GameTypes.hpp"

// The names under which level files store a solution's swipes: "Up", "Right", "Down", "Left".
class HintDirectionNames {
public:
    // Empty for None and for values outside the enumeration.
    static std::string_view Name(HintDirection direction);
    // Only the four directions; None is not a stored swipe.
    static std::optional<HintDirection> Parse(std::string_view name);
};
