#pragma once

#include <chrono>

// Where the time service takes its readings from; tests replace it to move time by hand.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    // Local wall-clock time.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Monotonic seconds since start: for durations, which a change of the wall clock must not bend.
    virtual double RealtimeSinceStartup() const = 0;
    // Scaled seconds of the last frame.
    virtual float DeltaTime() const = 0;
    // Seconds of one physics step.
    virtual float FixedDeltaTime() const = 0;
    virtual float TimeScale() const = 0;
    virtual void TimeScale(float value) = 0;
};
