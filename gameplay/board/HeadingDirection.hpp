#pragma once

#include "model/game/GameTypes.hpp"

// The direction a swipe's heading names for the hints: a heading within a degree of an axis, the bounds
// excluded, names that axis (0 Right, 90 Up, 180 Left, 270 Down; above 359 counts as 0); any other
// heading, NaN included, names none.
struct HeadingDirection {
    static HintDirection Of(float heading);
};
