#include "model/contexts/FloatExtensions.hpp"

#include <cmath>

int FloatExtensions::RoundToInt(float value) {
    // nearbyint in the default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}
