#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

// The desktop program's window: portrait by default, resizable, with SDL's video subsystem running for as
// long as it is open.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // nullptr, with the reason in error, when SDL has no display to open it on (it would otherwise quietly
    // fall back to an invisible offscreen or dummy driver) or cannot make the window. A driver named in
    // SDL_VIDEODRIVER is taken as it is, offscreen included: that is how tests draw without a display.
    static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return _window.get(); }
    // In window coordinates, which the pointer reports.
    glm::ivec2 size() const;
    const std::string& videoDriver() const { return _driver; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };

    Window(std::unique_ptr<SDL_Window, WindowDeleter> window, std::string driver);

    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::string _driver;
};

}  // namespace engine
