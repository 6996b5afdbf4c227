#pragma once

#include <chrono>

#include "engine/scene/IClock.hpp"

namespace engine {

// The monotonic wall clock, for the desktop program.
class RealClock final : public IClock {
public:
    RealClock();
    double Now() const override;

private:
    std::chrono::steady_clock::time_point _origin;
};

}  // namespace engine
