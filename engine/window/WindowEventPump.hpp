#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.hpp"
#include "engine/window/SdlInputSource.hpp"

union SDL_Event;

namespace engine {

class Frame;
class World;

// Takes SDL's events once per loop iteration, outside the frame (a paused frame does not poll input, and
// the window must still hear that focus came back): closing the window asks to quit, losing and regaining
// focus pauses and resumes the frame, a resize sets the world's screen, and pointer and key events queue up
// for the input source. Escape, Backspace and the platform back button are the back key (Escape). While the
// frame is paused the pointer and keys are dropped, so that nothing stale arrives on resume. A window
// uncovered, shown again, restored or resized asks to be drawn whole at once.
class WindowEventPump {
public:
    WindowEventPump(World& world, Frame& frame);

    // The input source that reads what this pump queues; give it to Input.
    std::unique_ptr<SdlInputSource> CreateInputSource() const;

    // How window coordinates map to screen pixels: pixels per window point, and the screen height.
    void metrics(glm::vec2 pixelsPerPoint, int screenHeight);

    // Every pending SDL event (none right after a Wait that ran out).
    void Pump();
    // Sleeps for up to this many seconds, taking events as they come, and wakes early for one that asks to
    // redraw or to quit. True when woken so.
    bool Wait(double seconds);
    void Handle(const SDL_Event& event);

    bool quitRequested() const { return _quitRequested; }
    // A resize seen since the last call, in window coordinates.
    std::optional<glm::ivec2> TakeResize();
    // Whether the window asked to be drawn whole since the last call.
    bool TakeRedraw();

    // The input event an SDL event stands for, if any (without the second event of a back key alias).
    std::optional<InputEvent> Translate(const SDL_Event& event) const;

private:
    glm::vec2 ToScreen(int x, int y) const;

    Frame& _frame;
    std::shared_ptr<SdlInputSource::Queue> _queue;
    glm::vec2 _pixelsPerPoint{1.0f};
    int _screenHeight = 1;
    bool _quitRequested = false;
    bool _redraw = false;
    // A wait ran out just now with every event taken, so the next Pump has nothing to find.
    bool _drained = false;
    std::optional<glm::ivec2> _resize;
};

}  // namespace engine
