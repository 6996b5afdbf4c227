#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

// The desktop program's window: portrait by default, resizable, with SDL's video subsystem running for as
// long as it is open.
class Window {
public:
    // nullptr, with the reason in error, when SDL has no display to open it on (it would otherwise quietly
    // fall back to an invisible offscreen or dummy driver) or cannot make the window. A driver named in
    // SDL_VIDEODRIVER is taken as it is, offscreen included: that is how tests draw without a display.
    // Without a size the window fits the first display (WindowPlacement); on the offscreen and dummy
    // drivers, whose display is make-believe, it takes the screen's design size.
    static std::unique_ptr<Window> Open(const std::string& title, std::optional<glm::ivec2> size,
                                        std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return _window.get(); }
    // In window coordinates, which the pointer reports.
    glm::ivec2 size() const;
    const std::string& videoDriver() const { return _driver; }
    // False on the offscreen and dummy drivers, whose display is make-believe.
    bool hasDisplay() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };

    Window(std::unique_ptr<SDL_Window, WindowDeleter> window, std::string driver);

    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::string _driver;
};

}  // namespace engine
