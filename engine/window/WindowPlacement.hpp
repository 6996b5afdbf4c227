#pragma once

#include <string_view>

#include "engine/render/PixelRect.hpp"

namespace engine {

// Where the desktop window opens when no size is asked for: the largest portrait 9:16 window that fits the
// display's usable area with room for the window manager's frame, never larger than the screen's design size
// (Screen::kDefaultWidth x kDefaultHeight) times the display's scale, centred in that area. A fixed size
// would open a 960-pixel-tall window on a 768-pixel laptop screen with its top and bottom cut off.
class WindowPlacement {
public:
    // Room kept free at every edge of the usable area, in unscaled pixels: the title bar sits above the
    // window's content, and common window managers draw one of 24 to 37 pixels.
    static constexpr int kFrameMargin = 40;
    // Above this the display's reported size is taken as broken (some screens report their aspect ratio as
    // their size in centimetres), not as a very dense screen.
    static constexpr float kLargestScale = 4.0f;

    // The window's content area in display coordinates, for a usable area in the same coordinates. Its size
    // is an exact multiple of 9 x 16, at least one.
    static PixelRect Fit(const PixelRect& usable, float scale, int margin = kFrameMargin);

    // How many display pixels one design pixel takes. Only X11 sizes SDL windows in device pixels; on other
    // drivers the desktop scales the window itself, so the scale is 1. There GDK_SCALE, which users and
    // desktops set for GTK programs, wins when it is a whole number from 1 to kLargestScale; otherwise the
    // display's dots per inch over 96 (0 when the display reports none), in quarter steps, from 1 to
    // kLargestScale.
    static float Scale(std::string_view videoDriver, const char* gdkScale, float dpi);
};

}  // namespace engine
