#pragma once

#include <chrono>

#include "services/time/ITimeProvider.hpp"

// Time that a test sets by hand; the wall clock and the monotonic clock move independently.
class FakeTimeProvider : public ITimeProvider {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const override { return now; }
    TimePoint UtcNow() const override { return utcNow; }
    double RealtimeSinceStartup() const override { return realtime; }
    float DeltaTime() const override { return deltaTime; }
    float FixedDeltaTime() const override { return fixedDeltaTime; }
    float TimeScale() const override { return timeScale; }
    void TimeScale(float value) override { timeScale = value; }

    TimePoint now{};
    TimePoint utcNow{};
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float fixedDeltaTime = 0.0f;
    float timeScale = 1.0f;
};
