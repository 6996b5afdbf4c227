#pragma once

#include <cstdint>

#include "engine/scene/IClock.hpp"

namespace engine {

// Advances by exactly 1 / fps at the start of every frame, whatever the wall clock does; deterministic
// runs (--fps N) use it.
class FixedStepClock final : public IClock {
public:
    // A rate that is not positive logs a warning and falls back to 60.
    explicit FixedStepClock(double framesPerSecond);

    double Now() const override { return static_cast<double>(_frames) * _step; }
    void BeginFrame() override { ++_frames; }
    double step() const { return _step; }

private:
    double _step;
    std::int64_t _frames = 0;
};

}  // namespace engine
