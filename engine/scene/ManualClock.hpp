#pragma once

#include "engine/scene/IClock.hpp"

namespace engine {

// A clock that tests move by hand; negative moves are ignored so that readings never decrease.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double start = 0.0) : _now(start) {}

    double Now() const override { return _now; }
    void Advance(double seconds) {
        if (seconds > 0.0) {
            _now += seconds;
        }
    }

private:
    double _now;
};

}  // namespace engine
