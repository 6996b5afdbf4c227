/*
 * Turns a list of events into per-frame button, key, pointer and scroll state. Poll fetches events
 * from the source and passes them to Apply, which first wipes the previous frame's edges and
 * scroll and then replays the events in order. The getters only read the result, so they hold
 * their answers until the next Poll or Apply.
 */
#include "engine/input/Input.hpp"

#include "engine/scene/World.hpp"

namespace engine {

Input& Input::Of(World& world) {
    return world.Extension<Input>();
}

void Input::Poll() {
    _events.clear();
    if (_source != nullptr) {
        _source->Poll(_events);
    }
    // Runs even without a source or events, because the old down and up flags must still be
    // cleared.
    Apply(_events);
}

// Each call counts as a new frame: a second call within one frame erases the edges and scroll of
// the first.
void Input::Apply(const std::vector<InputEvent>& events) {
    BeginFrame();
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEvent::Type::PointerDown:
                _pointer = event.position;
                // An out-of-range button is ignored, though its event has already moved the
                // pointer.
                if (event.button >= 0 && event.button < kPointerButtons) {
                    Press(_buttons[static_cast<std::size_t>(event.button)]);
                }
                break;
            case InputEvent::Type::PointerUp:
                _pointer = event.position;
                if (event.button >= 0 && event.button < kPointerButtons) {
                    Release(_buttons[static_cast<std::size_t>(event.button)]);
                }
                break;
            case InputEvent::Type::PointerMove:
                _pointer = event.position;
                break;
            case InputEvent::Type::Scroll:
                // Scroll adds up over the frame: steps of 1 and 2 give 3.
                _scroll += event.scroll;
                break;
            case InputEvent::Type::KeyDown:
                // None and Count stand for no key, and Count would index one past the array.
                if (event.key != KeyCode::None && event.key != KeyCode::Count) {
                    Press(_keys[static_cast<std::size_t>(event.key)]);
                }
                break;
            case InputEvent::Type::KeyUp:
                if (event.key != KeyCode::None && event.key != KeyCode::Count) {
                    Release(_keys[static_cast<std::size_t>(event.key)]);
                }
                break;
        }
    }
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kPointerButtons && _buttons[static_cast<std::size_t>(button)].down;
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kPointerButtons && _buttons[static_cast<std::size_t>(button)].held;
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kPointerButtons && _buttons[static_cast<std::size_t>(button)].up;
}

bool Input::GetKeyDown(KeyCode key) const {
    // A negative value becomes huge when cast to the unsigned type, so one comparison covers both
    // ends.
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount && _keys[index].down;
}

bool Input::GetKey(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount && _keys[index].held;
}

bool Input::GetKeyUp(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount && _keys[index].up;
}

// Leaves held alone, since a press lasts across frames until its release.
void Input::BeginFrame() {
    for (State& state : _buttons) {
        state.down = false;
        state.up = false;
    }
    for (State& state : _keys) {
        state.down = false;
        state.up = false;
    }
    _scroll = glm::vec2(0.0f);
}

void Input::Press(State& state) {
    if (!state.held) {
        state.down = true;  // a repeat of a held key is not a new press
    }
    state.held = true;
}

// A release without a press reports nothing. For a held key, release and press in one frame leave
// down, held and up all true.
void Input::Release(State& state) {
    if (state.held) {
        state.up = true;
    }
    state.held = false;
}

}  // namespace engine
