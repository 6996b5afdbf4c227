#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/time/ITimeProvider.hpp"

// The game's one way to read time: a facade over a replaceable provider. Main thread only.
class TimeService {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Set and cleared by InstalledServices alone; never empty while callers run.
    static inline std::unique_ptr<TimeService> Instance;

    explicit TimeService(std::unique_ptr<ITimeProvider> timeProvider);

    // Unit suffixes of GetReadableTimeSpan.
    const std::string D;
    const std::string H;
    const std::string M;
    const std::string S;

    TimePoint Now() const { return _timeProvider->Now(); }
    TimePoint UtcNow() const { return _timeProvider->UtcNow(); }
    double RealtimeSinceStartup() const { return _timeProvider->RealtimeSinceStartup(); }
    float DeltaTime() const { return _timeProvider->DeltaTime(); }
    float FixedDeltaTime() const { return _timeProvider->FixedDeltaTime(); }
    float TimeScale() const { return _timeProvider->TimeScale(); }
    void TimeScale(float value) { _timeProvider->TimeScale(value); }

    // The span in its two largest units ("2d 5h", "3h 12m", "4m 30s"), or whole seconds under a
    // minute ("17s"); a negative span reads "0s".
    std::string GetReadableTimeSpan(TimePoint startDate, TimePoint endDate) const;

private:
    std::unique_ptr<ITimeProvider> _timeProvider;
};
