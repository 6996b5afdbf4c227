/*
 * Names the axis direction less than 1 degree from a heading in degrees, otherwise None: 90.5 is
 * Up, 91 is None.
 */
#include "gameplay/board/HeadingDirection.hpp"

HintDirection HeadingDirection::Of(float heading) {
    if (heading > 359.0f || heading < 1.0f) {
        return HintDirection::Right;
    }
    if (heading > 89.0f && heading < 91.0f) {
        return HintDirection::Up;
    }
    if (heading > 179.0f && heading < 181.0f) {
        return HintDirection::Left;
    }
    if (heading > 269.0f && heading < 271.0f) {
        return HintDirection::Down;
    }
    return HintDirection::None;
}
