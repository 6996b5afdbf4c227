#pragma once

#include "engine/tween/Tween.hpp"

namespace engine {

// A stretch of time that touches nothing; delayed calls are intervals that call back on completion.
class IntervalTween final : public Tween {
public:
    explicit IntervalTween(float duration) : Tween(duration) {}

private:
    void Render(float, int, MoveMode) override {}
};

}  // namespace engine
