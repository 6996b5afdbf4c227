#pragma once

#include <vector>

#include "engine/input/InputEvent.hpp"

namespace engine {

// Where input comes from: the window's event queue on the desktop, a script in tests. Poll appends the
// events that happened since the previous poll, oldest first.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
