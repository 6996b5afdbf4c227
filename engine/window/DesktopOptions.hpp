#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

// How the desktop loop runs; the program's command line fills it.
struct DesktopOptions {
    // Null renderer, no window, no display needed.
    bool headless = false;
    // Stop after this many frames; 0 runs until the window closes or something asks to quit.
    int frames = 0;
    // A fixed-step clock at this many frames per second; 0 takes the real clock.
    double fps = 0.0;
    // When set, the last frame is written there as PNG at the end.
    std::filesystem::path screenshot;
    // None: a window that fits the display (Window::Open), and the screen's design size headless.
    std::optional<glm::ivec2> windowSize;
    std::string title = "Rollway";
    // The software renderer even when the system has a hardware one.
    bool softwareRenderer = false;
    // Sleep between frames to hold the target frame rate (never headless on a fixed-step clock); tests that
    // open a window turn it off.
    bool paced = true;
};

}  // namespace engine
