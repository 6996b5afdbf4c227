#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/IInputSource.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

class World;

// The pointer and the keys as of the current frame. Poll() once at the start of every frame (the frame's
// input hook) to take the source's events: "down" and "up" hold for the frame in which the press or the
// release happened (both, when a press and its release come in one frame), "held" from the press to the
// release.
class Input {
public:
    static constexpr int kPointerButtons = 3;

    // The input of a world, made on first use.
    static Input& Of(World& world);

    explicit Input(World& /*world*/) {}
    Input() = default;

    IInputSource* source() const { return _source.get(); }
    void source(std::unique_ptr<IInputSource> value) { _source = std::move(value); }
    // Hands the source over, to be wrapped by one that adds events of its own.
    std::unique_ptr<IInputSource> ReleaseSource() { return std::move(_source); }

    void Poll();
    // Applies events directly, as a poll would; for sources that push rather than being polled.
    void Apply(const std::vector<InputEvent>& events);

    // Pointer buttons: 0 primary, 1 secondary, 2 middle. Other buttons are never pressed.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Pixels from the bottom-left of the screen; z is 0.
    glm::vec3 mousePosition() const { return {_pointer.x, _pointer.y, 0.0f}; }
    glm::vec2 mouseScrollDelta() const { return _scroll; }

    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // The platform back key went down this frame.
    bool backKeyDown() const { return GetKeyDown(KeyCode::Escape); }

private:
    struct State {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    static constexpr auto kKeyCount = static_cast<std::size_t>(KeyCode::Count);

    void BeginFrame();
    static void Press(State& state);
    static void Release(State& state);

    std::unique_ptr<IInputSource> _source;
    std::vector<InputEvent> _events;
    std::array<State, kPointerButtons> _buttons{};
    std::array<State, kKeyCount> _keys{};
    glm::vec2 _pointer{0.0f};
    glm::vec2 _scroll{0.0f};
};

}  // namespace engine
