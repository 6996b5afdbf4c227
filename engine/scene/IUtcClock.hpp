#pragma once

#include <chrono>

namespace engine {

// Provider of the current UTC date and time, kept apart from the frame clock so that tests can move it.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

}  // namespace engine
