/*
 * Holds the scaling settings and turns a screen size into a canvas scale factor. The setters
 * refuse or clamp bad values, so ScaleFor can divide by the reference resolution without checking
 * it.
 */
#include "engine/canvas/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
Logger& Log() {
    return Logger::Get("CanvasScaler");
}
}  // namespace

void CanvasScaler::scaleFactor(float value) {
    if (!(value > 0.0f)) {
        Log().Warn("Scale factor " + std::to_string(value) + " is not positive; keeping " +
                   std::to_string(_scaleFactor));
        return;
    }
    _scaleFactor = value;
}

void CanvasScaler::referenceResolution(const glm::vec2& value) {
    // Both components are divisors in ScaleFor; the negated tests catch NaN as well as zero and
    // negative values.
    if (!(value.x > 0.0f) || !(value.y > 0.0f)) {
        Log().Warn("Reference resolution " + std::to_string(value.x) + "x" + std::to_string(value.y) +
                   " is not positive; keeping the previous one");
        return;
    }
    _referenceResolution = value;
}

void CanvasScaler::matchWidthOrHeight(float value) {
    _match = std::clamp(value, 0.0f, 1.0f);
}

void CanvasScaler::referencePixelsPerUnit(float value) {
    // A value that is not positive is dropped without a warning, unlike in the setters above.
    if (value > 0.0f) {
        _referencePixelsPerUnit = value;
    }
}

float CanvasScaler::ScaleFor(const glm::vec2& screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    const float byWidth = screenSize.x / _referenceResolution.x;
    const float byHeight = screenSize.y / _referenceResolution.y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    // Blending logarithms treats doubling and halving as equal steps: an 800x600 reference on a
    // 1600x300 screen gives factors 2 and 0.5, and a match of 0.5 yields 1 where a plain average
    // would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

}  // namespace engine
