#pragma once

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.hpp"

namespace engine {

// One thing that happened to the pointer or the keyboard since the last poll. Pointer positions are pixels
// from the bottom-left of the screen (an SDL source flips y: height - 1 - y).
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        Scroll,
        KeyDown,
        KeyUp,
    };

    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};  // pointer events
    int button = 0;            // pointer down and up: 0 primary, 1 secondary, 2 middle
    glm::vec2 scroll{0.0f};    // scroll events, in wheel steps
    KeyCode key = KeyCode::None;

    static constexpr InputEvent PointerDown(glm::vec2 at, int button = 0) {
        return {Type::PointerDown, at, button, {}, KeyCode::None};
    }
    static constexpr InputEvent PointerUp(glm::vec2 at, int button = 0) {
        return {Type::PointerUp, at, button, {}, KeyCode::None};
    }
    static constexpr InputEvent PointerMove(glm::vec2 at) {
        return {Type::PointerMove, at, 0, {}, KeyCode::None};
    }
    static constexpr InputEvent Scroll(glm::vec2 delta) {
        return {Type::Scroll, {}, 0, delta, KeyCode::None};
    }
    static constexpr InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, {}, 0, {}, key}; }
    static constexpr InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, {}, 0, {}, key}; }
};

}  // namespace engine
