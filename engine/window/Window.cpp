/*
 * Opens the program's SDL window and keeps the video subsystem running exactly as long as that
 * window lives. Open starts the subsystem, turns down an invisible driver nobody asked for, lets
 * Place choose position and size, then creates the window. Each failure after a successful start
 * quits the subsystem again, so starts and quits stay balanced.
 */
#include "engine/window/Window.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/log/Logger.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/window/WindowPlacement.hpp"

namespace engine {

namespace {
// Drivers SDL falls back to when it finds no screen.
bool IsHeadlessDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL_VIDEODRIVER counts only when it names the running driver, ignoring case; when it is unset,
// nothing was asked for.
bool DriverWasAskedFor(const char* driver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested != nullptr && driver != nullptr && SDL_strcasecmp(requested, driver) == 0;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The first display's usable area: its whole area when the desktop tells of no panels, the design size when
// SDL knows neither.
PixelRect UsableArea(std::string& described) {
    SDL_Rect area{};
    // Both calls return 0 on success, so the second is tried only after the first fails, and the
    // fallback needs both to fail.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) {
        area = {0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
        described = "an unknown display";
    } else {
        described = "the display's usable " + SizeText(area.w, area.h);
    }
    // SDL gives a corner and a size, PixelRect takes two corners: y 27 with height 1053 ends at y1
    // = 1080.
    return {area.x, area.y, area.x + area.w, area.y + area.h};
}

struct Placement {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    glm::ivec2 size{Screen::kDefaultWidth, Screen::kDefaultHeight};
    std::string fitted;
};

Placement Place(std::optional<glm::ivec2> size, const char* driver) {
    Placement placement;
    if (size) {
        // A requested 0 x 600 opens as 1 x 600, and the position stays centred.
        placement.size = glm::max(*size, glm::ivec2(1));
        return placement;
    }
    if (IsHeadlessDriver(driver)) {
        return placement;
    }
    std::string described;
    const PixelRect usable = UsableArea(described);
    float dpi = 0.0f;
    // A display without a known density passes 0 on, which Scale reads as no report.
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0) {
        dpi = 0.0f;
    }
    const float scale =
        WindowPlacement::Scale(driver != nullptr ? driver : "", std::getenv("GDK_SCALE"), dpi);
    const PixelRect fitted = WindowPlacement::Fit(usable, scale);
    placement.x = fitted.x0;
    placement.y = fitted.y0;
    placement.size = {fitted.x1 - fitted.x0, fitted.y1 - fitted.y0};
    char scaleText[16];
    std::snprintf(scaleText, sizeof scaleText, "%g", scale);
    placement.fitted = ", fitted to " + described + " at scale " + scaleText;
    return placement;
}
}  // namespace

void Window::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<glm::ivec2> size,
                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver's name is known only after the subsystem has started, so this check cannot come
    // earlier.
    if (IsHeadlessDriver(driver) && !DriverWasAskedFor(driver)) {
        error = std::string("no display (SDL found only its '") + driver + "' video driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Placement placement = Place(size, driver);
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(title.c_str(), placement.x, placement.y, placement.size.x, placement.size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Logger::Get("Window").Info("Opened a " + SizeText(placement.size.x, placement.size.y) +
                               " window on the '" + (driver != nullptr ? driver : "?") + "' video driver" +
                               placement.fitted);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Window>(new Window(std::move(window), driver != nullptr ? driver : ""));
}

Window::Window(std::unique_ptr<SDL_Window, WindowDeleter> window, std::string driver)
    : _window(std::move(window)), _driver(std::move(driver)) {}

Window::~Window() {
    // Members are destroyed only after this body ends, so without the explicit reset the window
    // would outlive the video subsystem it belongs to.
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::hasDisplay() const {
    return !IsHeadlessDriver(_driver.c_str());
}

glm::ivec2 Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // Neither side is ever below 1, so callers can divide by the size.
    return glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

}  // namespace engine
