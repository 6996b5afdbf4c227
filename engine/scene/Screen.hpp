#pragma once

#include <optional>

#include "engine/scene/Rect.hpp"

namespace engine {

// The window's drawable area in pixels and its safe area (the part not covered by notches or rounded
// corners), origin at the bottom-left. The desktop program sets the size from the window; tests set both.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 96.0f;

    int width() const { return _width; }
    int height() const { return _height; }
    // Sizes below one pixel are raised to one with a warning.
    void SetResolution(int width, int height);
    float aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }

    float dpi() const { return _dpi; }
    void dpi(float value);

    // The whole screen unless a safe area was set.
    Rect safeArea() const;
    void safeArea(const Rect& area) { _safeArea = area; }
    void ResetSafeArea() { _safeArea.reset(); }

private:
    int _width = kDefaultWidth;
    int _height = kDefaultHeight;
    float _dpi = kDefaultDpi;
    std::optional<Rect> _safeArea;
};

}  // namespace engine
