/*
 * Sorts SDL's events into input for the game and requests for the loop. Pump and Wait both pass
 * what they take to Handle, which keeps quit, resize and redraw as flags, pauses or resumes the
 * frame, and puts translated input on the queue shared with the input source. Resize and redraw
 * stay set until their Take methods clear them, while a quit request is never withdrawn. Pointer
 * positions depend on the last values given to metrics, so those must follow the window's size.
 */
#include "engine/window/WindowEventPump.hpp"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/scene/Frame.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Keys outside this table give None, which Translate drops, so letters and digits never reach the
// queue.
KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // SDL numbers F1 to F12 consecutively and KeyCode has to do the same: F3 is two past F1 in
        // both.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

// SDL counts left, middle, right, while the input events count left, right, middle, so a plain
// subtraction would swap two buttons. Other buttons give -1 and are ignored.
int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

WindowEventPump::WindowEventPump(World& world, Frame& frame)
    : _frame(frame), _queue(std::make_shared<SdlInputSource::Queue>()) {
    // Holds until the first call of metrics; up to then a window point counts as one pixel.
    _screenHeight = world.screen().height();
}

// Every source made here reads the same queue, so events taken by one are not there for another.
std::unique_ptr<SdlInputSource> WindowEventPump::CreateInputSource() const {
    return std::make_unique<SdlInputSource>(_queue);
}

void WindowEventPump::metrics(glm::vec2 pixelsPerPoint, int screenHeight) {
    _pixelsPerPoint = pixelsPerPoint;
    _screenHeight = screenHeight;
}

void WindowEventPump::Pump() {
    // Reading the flag also clears it, so only one Pump is skipped and the next asks SDL again.
    if (std::exchange(_drained, false)) {
        // A wait that ran out has just found the window with nothing to say; asking again costs as much as
        // the rest of a still frame's event handling.
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

bool WindowEventPump::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so events handled on the way do not lengthen the wait.
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    SDL_Event event;
    // A request already pending returns true without sleeping. Nothing here clears it, so call
    // TakeRedraw between waits, or the next one will not sleep either.
    while (!_redraw && !_quitRequested) {
        // SDL counts whole milliseconds; rounded up, the wait ends when it is due or just after.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        // Handling events used up the time. More may be pending, so _drained stays false and the
        // next Pump looks for them.
        if (left.count() <= 0) {
            return false;
        }
        if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) == 0) {
            // Ran out with no event left, unless SDL failed at once: then the rest is slept out.
            _drained = Clock::now() + std::chrono::milliseconds(1) >= until;
            // Keeps the pace when SDL gives up early: failing 2 ms into a 16 ms wait leaves 14 ms
            // to sleep here, with _drained false.
            std::this_thread::sleep_until(until);
            return false;
        }
        Handle(event);
    }
    return true;
}

// Several resizes between two calls leave only the newest size.
std::optional<glm::ivec2> WindowEventPump::TakeResize() {
    auto resize = _resize;
    _resize.reset();
    return resize;
}

bool WindowEventPump::TakeRedraw() {
    return std::exchange(_redraw, false);
}

glm::vec2 WindowEventPump::ToScreen(int x, int y) const {
    const float pixelX = static_cast<float>(x) * _pixelsPerPoint.x;
    const float pixelY = static_cast<float>(y) * _pixelsPerPoint.y;
    // SDL counts y down from the top, the screen counts up from the bottom row, 0. At height 960
    // and one pixel per point, y = 0 becomes 959 and y = 959 becomes 0.
    return {pixelX, static_cast<float>(_screenHeight) - 1.0f - pixelY};
}

std::optional<InputEvent> WindowEventPump::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent::PointerMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ToButton(event.button.button);
            if (button < 0) {
                return std::nullopt;
            }
            const glm::vec2 at = ToScreen(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(at, button)
                                                     : InputEvent::PointerUp(at, button);
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports both axes negated; undoing that gives the same sign for the
            // same turn of the wheel.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::Scroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; only the first press counts.
            if (event.key.repeat != 0) {
                return std::nullopt;
            }
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key == KeyCode::None) {
                return std::nullopt;
            }
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
        }
        default:
            return std::nullopt;
    }
}

void WindowEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quitRequested = true;
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    _quitRequested = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _frame.Pause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _frame.Pause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // One resize can send both events; the second merely stores the size again.
                case SDL_WINDOWEVENT_RESIZED:
                    _resize = glm::ivec2(event.window.data1, event.window.data2);
                    _redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    // What the window showed may be gone, and a still frame would not show it again.
                    _redraw = true;
                    break;
                default:
                    break;
            }
            return;
        default:
            break;
    }
    // This comes after the window events, since regaining focus must be heard while the frame is
    // paused.
    if (_frame.paused()) {
        return;
    }
    const std::optional<InputEvent> translated = Translate(event);
    if (!translated) {
        return;
    }
    _queue->push_back(*translated);
    // Backspace is the back key too; the game reads the back key as Escape.
    if (translated->key == KeyCode::Backspace) {
        // The release is doubled as well as the press, or Escape would stay down after Backspace
        // is let go.
        _queue->push_back(translated->type == InputEvent::Type::KeyDown ? InputEvent::KeyDown(KeyCode::Escape)
                                                                        : InputEvent::KeyUp(KeyCode::Escape));
    }
}

}  // namespace engine
