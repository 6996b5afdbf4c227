#include "engine/window/WindowPlacement.hpp"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace engine {

void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "(" << rect.x0 << "," << rect.y0 << ")-(" << rect.x1 << "," << rect.y1 << ")";
}

namespace {

struct FitCase {
    const char* name;
    PixelRect usable;
    float scale;
    PixelRect window;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowPlacementFit : public ::testing::TestWithParam<FitCase> {};

// Every case also keeps the exact aspect and stays inside the usable area, clear of the frame's margin.
TEST_P(WindowPlacementFit, OpensTheLargestPortraitWindowThatFits) {
    const FitCase& c = GetParam();
    const PixelRect window = WindowPlacement::Fit(c.usable, c.scale);

    EXPECT_EQ(window, c.window);
    const int width = window.x1 - window.x0;
    const int height = window.y1 - window.y0;
    EXPECT_EQ(width * 16, height * 9);
    const int margin = static_cast<int>(WindowPlacement::kFrameMargin * c.scale);
    if (height > 16) {
        EXPECT_TRUE(
            (PixelRect{c.usable.x0 + margin, c.usable.y0 + margin, c.usable.x1 - margin, c.usable.y1 - margin}
                 .Contains(window)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowPlacementFit,
    ::testing::Values(
        // The most common laptop screen: the design height does not fit, the height decides.
        FitCase{"Laptop1366x768", {0, 0, 1366, 768}, 1.0f, {489, 40, 876, 728}},
        // The same under a 27-pixel top panel: centred in what the panel leaves.
        FitCase{"Laptop1366x768UnderAPanel", {0, 27, 1366, 768}, 1.0f, {498, 69, 867, 725}},
        FitCase{"Hd1280x720", {0, 0, 1280, 720}, 1.0f, {460, 40, 820, 680}},
        // Room to spare: the design size and no larger.
        FitCase{"FullHd1920x1080", {0, 0, 1920, 1080}, 1.0f, {690, 60, 1230, 1020}},
        // Twice the design size would be 1920 tall; the margin doubles with the frame.
        FitCase{"Qhd2560x1440AtScale2", {0, 0, 2560, 1440}, 2.0f, {920, 80, 1640, 1360}},
        // A scale between steps caps the size at the design size times the scale.
        FitCase{"Qhd2560x1440AtScale1.25", {0, 0, 2560, 1440}, 1.25f, {942, 120, 1617, 1320}},
        FitCase{"Old800x600", {0, 0, 800, 600}, 1.0f, {256, 44, 544, 556}},
        // A second display to the right of the first: its own coordinates.
        FitCase{"SecondDisplayAt1920", {1920, 0, 3286, 768}, 1.0f, {2409, 40, 2796, 728}},
        // A narrow, tall area: the width decides.
        FitCase{"NarrowArea", {0, 0, 400, 1000}, 1.0f, {42, 220, 357, 780}},
        // Smaller than its margins: one step of 9 x 16 at its centre rather than nothing.
        FitCase{"TinyArea", {0, 0, 60, 60}, 1.0f, {25, 22, 34, 38}},
        // A scale below 1 would shrink the window on a display SDL measured wrongly.
        FitCase{"ScaleBelowOneIsOne", {0, 0, 1920, 1080}, 0.5f, {690, 60, 1230, 1020}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.') {
                c = '_';
            }
        }
        return name;
    });

struct ScaleCase {
    const char* name;
    const char* driver;
    const char* gdkScale;
    float dpi;
    float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowPlacementScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowPlacementScale, TakesTheDesktopsScaleOnlyWhereWindowsAreSizedInDevicePixels) {
    const ScaleCase& c = GetParam();
    EXPECT_FLOAT_EQ(WindowPlacement::Scale(c.driver, c.gdkScale, c.dpi), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowPlacementScale,
                         ::testing::Values(ScaleCase{"NoDpiReported", "x11", nullptr, 0.0f, 1.0f},
                                           ScaleCase{"DesignDpi", "x11", nullptr, 96.0f, 1.0f},
                                           ScaleCase{"BelowDesignDpi", "x11", nullptr, 80.0f, 1.0f},
                                           ScaleCase{"LaptopDpiInQuarterSteps", "x11", nullptr, 141.0f, 1.5f},
                                           ScaleCase{"DoubleDpi", "x11", nullptr, 192.0f, 2.0f},
                                           ScaleCase{"BrokenDpiIsCapped", "x11", nullptr, 3000.0f, 4.0f},
                                           ScaleCase{"GdkScaleWins", "x11", "2", 96.0f, 2.0f},
                                           ScaleCase{"GdkScaleNotWholeIsIgnored", "x11", "1.5", 192.0f, 2.0f},
                                           ScaleCase{"GdkScaleZeroIsIgnored", "x11", "0", 0.0f, 1.0f},
                                           ScaleCase{"GdkScaleTooLargeIsIgnored", "x11", "9", 0.0f, 1.0f},
                                           ScaleCase{"WaylandScalesItself", "wayland", "2", 192.0f, 1.0f},
                                           ScaleCase{"OffscreenHasNoScale", "offscreen", nullptr, 192.0f,
                                                     1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
