#pragma once

namespace engine {

// Keys the game and its tools read. Escape is the platform back key (the desktop maps Backspace to it too).
enum class KeyCode {
    None = 0,
    Escape,
    Backspace,
    Return,
    Space,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

}  // namespace engine
