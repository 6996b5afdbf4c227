#pragma once

#include "engine/scene/IUtcClock.hpp"

namespace engine {

// The system's wall clock.
class SystemUtcClock final : public IUtcClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace engine
