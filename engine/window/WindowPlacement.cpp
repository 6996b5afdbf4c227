/*
 * Works out the opening rectangle and the display scale by arithmetic alone, with no calls to SDL.
 * The factor from Scale enlarges both the frame margin and the largest window that Fit allows.
 */
#include "engine/window/WindowPlacement.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/scene/Screen.hpp"

namespace engine {

namespace {
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
}  // namespace

PixelRect WindowPlacement::Fit(const PixelRect& usable, float scale, int margin) {
    scale = std::max(scale, 1.0f);
    const int frame = static_cast<int>(std::lround(static_cast<float>(margin) * scale));
    const int usableWidth = std::max(usable.x1 - usable.x0, 0);
    const int usableHeight = std::max(usable.y1 - usable.y0, 0);
    // An area smaller than its margins leaves room 0, and the window becomes a single 9 x 16 step.
    const float roomWidth = std::min(static_cast<float>(std::max(usableWidth - 2 * frame, 0)),
                                     static_cast<float>(Screen::kDefaultWidth) * scale);
    const float roomHeight = std::min(static_cast<float>(std::max(usableHeight - 2 * frame, 0)),
                                      static_cast<float>(Screen::kDefaultHeight) * scale);
    // Whole steps of 9 x 16 keep the aspect exact, so the canvas scaler fills the window without a band.
    const int steps =
        std::max(static_cast<int>(std::min(roomWidth / kAspectWidth, roomHeight / kAspectHeight)), 1);
    // For a usable 1366 x 728 at scale 1 and margin 40, the height leaves 648, or 40 whole steps:
    // a 360 x 640 window at offset (503, 44).
    const int width = steps * kAspectWidth;
    const int height = steps * kAspectHeight;
    const int x = usable.x0 + (usableWidth - width) / 2;
    const int y = usable.y0 + (usableHeight - height) / 2;
    return {x, y, x + width, y + height};
}

float WindowPlacement::Scale(std::string_view videoDriver, const char* gdkScale, float dpi) {
    if (videoDriver != "x11") {
        return 1.0f;
    }
    if (gdkScale != nullptr) {
        const char* end = gdkScale + std::strlen(gdkScale);
        int whole = 0;
        const auto [ptr, ec] = std::from_chars(gdkScale, end, whole);
        // The whole text must be a number: "2" passes, while "1.5" stops at the point and falls
        // through to the dpi.
        if (ec == std::errc() && ptr == end && whole >= 1 && whole <= kLargestScale) {
            return static_cast<float>(whole);
        }
    }
    // Written as a negation so that NaN also gives 1.
    if (!(dpi > 0.0f)) {
        return 1.0f;
    }
    // Reported sizes are rough, and desktops scale in steps anyway.
    const float stepped = std::round(dpi / Screen::kDefaultDpi * 4.0f) / 4.0f;
    // 144 dpi gives 1.5, 110 gives 1.25, and 72 is raised from 0.75 to 1.
    return std::clamp(stepped, 1.0f, kLargestScale);
}

}  // namespace engine
