#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

// A timeline of tweens and callbacks placed at fixed times. It owns its tweens; each one captures its
// start values when the sequence first reaches it, so a tween placed after another on the same
// property starts where the earlier one ended. Its ease warps the whole timeline (Linear by default).
class SequenceTween final : public Tween {
public:
    SequenceTween();

    // Only before the sequence starts; the tween must not have started either.
    void Place(float start, std::unique_ptr<Tween> tween);
    void PlaceCallback(float at, std::function<void()> callback);
    // Moves everything placed so far later by `interval`.
    void Shift(float interval);
    void Extend(float interval);

    float end() const { return loopDuration(); }
    float lastStart() const { return _lastStart; }

private:
    struct Item {
        float start = 0.0f;
        float end = 0.0f;
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
    };

    void Startup() override;
    void Render(float t, int loop, MoveMode mode) override;
    void BeginRestartLoop() override;
    void RewindToStart() override;
    void RenderRange(float from, float to, MoveMode mode);

    std::vector<Item> _items;  // ordered by start once started
    float _lastStart = 0.0f;
    // Timeline position rendered last in the current loop; below 0 when the loop has not begun, so
    // that callbacks at time 0 fire.
    float _rendered = -1.0f;
};

}  // namespace engine
