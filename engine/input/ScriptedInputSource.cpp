/*
 * Queues scripted events as frames and hands them out one per poll. The writing methods append to
 * the back frame through Push, while Poll takes from the front.
 */
#include "engine/input/ScriptedInputSource.hpp"

namespace engine {

ScriptedInputSource& ScriptedInputSource::Press(glm::vec2 at, int button) {
    return Push(InputEvent::PointerDown(at, button));
}

ScriptedInputSource& ScriptedInputSource::Move(glm::vec2 to) {
    return Push(InputEvent::PointerMove(to));
}

ScriptedInputSource& ScriptedInputSource::Release(glm::vec2 at, int button) {
    return Push(InputEvent::PointerUp(at, button));
}

ScriptedInputSource& ScriptedInputSource::Scroll(glm::vec2 delta) {
    return Push(InputEvent::Scroll(delta));
}

ScriptedInputSource& ScriptedInputSource::KeyDown(KeyCode key) {
    return Push(InputEvent::KeyDown(key));
}

ScriptedInputSource& ScriptedInputSource::KeyUp(KeyCode key) {
    return Push(InputEvent::KeyUp(key));
}

ScriptedInputSource& ScriptedInputSource::TapKey(KeyCode key) {
    Push(InputEvent::KeyDown(key));
    return Push(InputEvent::KeyUp(key));
}

ScriptedInputSource& ScriptedInputSource::Push(const InputEvent& event) {
    // Also true once polling has consumed every frame, so later events start a fresh one.
    if (_frames.empty()) {
        _frames.emplace_back();
    }
    _frames.back().push_back(event);
    return *this;
}

// On an empty script this leaves two frames: the first poll yields nothing and the second yields
// the events pushed after this call.
ScriptedInputSource& ScriptedInputSource::NextFrame() {
    if (_frames.empty()) {
        _frames.emplace_back();  // the current, empty frame
    }
    _frames.emplace_back();
    return *this;
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    if (_frames.empty()) {
        return;
    }
    // Appends, so events already in the caller's list stay ahead of these.
    events.insert(events.end(), _frames.front().begin(), _frames.front().end());
    _frames.pop_front();
}

}  // namespace engine
