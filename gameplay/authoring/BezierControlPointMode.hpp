#pragma once

#include <cstdint>

// How a spline joint constrains the control point on its far side when the near one moves.
enum class BezierControlPointMode : std::int32_t { Free = 0, Aligned = 1, Mirrored = 2 };
