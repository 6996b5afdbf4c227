/*
 * Opens an SDL window and ties the video subsystem's lifetime to it. Open starts the subsystem,
 * turns down a display-less driver that nobody requested, and creates the window; the resulting
 * object then owns both, and its destructor releases them in the opposite order.
 */
#include "engine/window/Window.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
// Drivers SDL falls back to when it finds no screen.
bool IsHeadlessDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Compares the whole variable, ignoring case; when it is unset, nothing was asked for.
bool DriverWasAskedFor(const char* driver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested != nullptr && driver != nullptr && SDL_strcasecmp(requested, driver) == 0;
}
}  // namespace

void Window::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsHeadlessDriver(driver) && !DriverWasAskedFor(driver)) {
        error = std::string("no display (SDL found only its '") + driver + "' video driver)";
        // SDL counts subsystem starts, so each failure after a successful start has to give its
        // own back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    size = glm::max(size, glm::ivec2(1));
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window == nullptr) {
        // The error text is copied before the next SDL call can replace it.
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Logger::Get("Window").Info("Opened a " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                               " window on the '" + (driver != nullptr ? driver : "?") + "' video driver");
    return std::unique_ptr<Window>(new Window(std::move(window), driver != nullptr ? driver : ""));
}

Window::Window(std::unique_ptr<SDL_Window, WindowDeleter> window, std::string driver)
    : _window(std::move(window)), _driver(std::move(driver)) {}

Window::~Window() {
    // Members are destroyed after the destructor's body, so without this reset the window would
    // outlive the video subsystem it belongs to.
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // SyncScreen divides by this size, so neither side may be zero.
    return glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

}  // namespace engine
