#pragma once

#include <chrono>

#include "services/time/ITimeProvider.hpp"

// Time that stands still: the wall clocks read one instant, no frame time passes, and the physics
// step is the engine's default. Where there is no frame loop to read, nothing that depends on time
// drifts from one run to the next.
class FixedTimeProvider final : public ITimeProvider {
public:
    explicit FixedTimeProvider(std::chrono::system_clock::time_point now = {});

    std::chrono::system_clock::time_point Now() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    double RealtimeSinceStartup() const override;
    float DeltaTime() const override;
    float FixedDeltaTime() const override;
    float TimeScale() const override;
    void TimeScale(float value) override;

private:
    std::chrono::system_clock::time_point _now;
    float _timeScale = 1.0f;
};
