#pragma once

#include "services/time/ITimeProvider.hpp"

namespace engine {
class Time;
}  // namespace engine

// Reads the frame timing of the running world and the world's UTC clock. Keeps no state of its own.
// The world owns the timing and outlives every service, so a reference is enough.
class EngineTimeProvider : public ITimeProvider {
public:
    explicit EngineTimeProvider(engine::Time& time);

    std::chrono::system_clock::time_point Now() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    double RealtimeSinceStartup() const override;
    float DeltaTime() const override;
    float FixedDeltaTime() const override;
    float TimeScale() const override;
    void TimeScale(float value) override;

private:
    engine::Time& _time;
};
