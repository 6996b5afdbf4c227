#pragma once

#include <glm/vec3.hpp>

#include "engine/ecs/ISystem.hpp"

namespace engine {
class Input;
}
class Contexts;

// Turns one drag of the pointer into one heading, a multiple of 90 degrees, published as the Input
// context's Input. The swipe fires while the button is still held, as soon as the drag is long enough;
// a press yields at most one swipe.
//
// Swipes count only while the pointer is over the input area, the round runs, nothing pauses it and the
// level is undecided. While any of that is not so, the press in progress is forgotten: a press released
// outside the area or under a popup must not turn into a swipe when the pointer comes back.
class InputSystem final : public engine::IExecuteSystem {
public:
    // Reads the input of the running world.
    explicit InputSystem(Contexts& contexts);
    // Reads the given input; it must outlive the system.
    InputSystem(Contexts& contexts, engine::Input& input);

    void Execute() override;

private:
    bool Accepting() const;
    engine::Input* CurrentInput() const;

    Contexts& _contexts;
    engine::Input* _input = nullptr;
    bool _isDown = false;
    bool _didInput = false;
    glm::vec3 _startPos{0.0f};
    bool _reportedNoInput = false;
};
