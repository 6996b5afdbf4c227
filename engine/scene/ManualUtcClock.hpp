#pragma once

#include <chrono>

#include "engine/scene/IUtcClock.hpp"

namespace engine {

// A UTC clock that tests set and move; it starts at 2024-01-01 00:00:00 UTC unless told otherwise.
class ManualUtcClock final : public IUtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    ManualUtcClock() : _now(DefaultStart()) {}
    explicit ManualUtcClock(TimePoint start) : _now(start) {}

    TimePoint UtcNow() const override { return _now; }
    void Set(TimePoint value) { _now = value; }
    void Advance(std::chrono::system_clock::duration delta) { _now += delta; }

    static TimePoint DefaultStart() {
        return std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 1};
    }

private:
    TimePoint _now;
};

}  // namespace engine
