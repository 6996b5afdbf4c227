#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/IInputSource.hpp"
#include "engine/input/InputEvent.hpp"

namespace engine {

// Input written ahead, frame by frame: events go into the frame being written until NextFrame() starts
// the next one, and every poll hands over one frame, the oldest. A poll with nothing written gives nothing.
//
//     source.Press({100, 100}).NextFrame().Move({100, 300}).NextFrame().Release({100, 300});
class ScriptedInputSource final : public IInputSource {
public:
    ScriptedInputSource& Press(glm::vec2 at, int button = 0);
    ScriptedInputSource& Move(glm::vec2 to);
    ScriptedInputSource& Release(glm::vec2 at, int button = 0);
    ScriptedInputSource& Scroll(glm::vec2 delta);
    ScriptedInputSource& KeyDown(KeyCode key);
    ScriptedInputSource& KeyUp(KeyCode key);
    // Down and up within the same frame.
    ScriptedInputSource& TapKey(KeyCode key);
    ScriptedInputSource& Push(const InputEvent& event);
    ScriptedInputSource& NextFrame();

    // Frames written and not yet polled (the one being written included, when it has events or follows
    // a NextFrame).
    std::size_t pendingFrames() const { return _frames.size(); }

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::deque<std::vector<InputEvent>> _frames;
};

}  // namespace engine
