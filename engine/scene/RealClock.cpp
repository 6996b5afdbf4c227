/*
 * Reports seconds since construction as a double, from the steady clock, so readings do not
 * decrease.
 */
#include "engine/scene/RealClock.hpp"

namespace engine {

RealClock::RealClock() : _origin(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
}

}  // namespace engine
