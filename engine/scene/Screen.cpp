/*
 * Clamps or refuses bad screen values with a warning, so that the stored size never falls below
 * 1x1, and answers the full size when no safe area is set.
 */
#include "engine/scene/Screen.hpp"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"

namespace engine {

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Logger::Get("Screen").Warn(
            fmt::format("resolution {}x{} is too small, raising to at least 1x1", width, height));
    }
    _width = std::max(1, width);
    _height = std::max(1, height);
}

void Screen::dpi(float value) {
    // The negated test also refuses NaN, which value <= 0.0f would let through.
    if (!(value > 0.0f)) {
        Logger::Get("Screen").Warn(fmt::format("dpi {} is not positive, keeping {}", value, _dpi));
        return;
    }
    _dpi = value;
}

Rect Screen::safeArea() const {
    return _safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)));
}

}  // namespace engine
