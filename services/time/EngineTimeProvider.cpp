/*
 * Forwards time readings and the time scale to the engine's Time object, and derives local time
 * from its UTC clock.
 */
#include "services/time/EngineTimeProvider.hpp"

#include <ctime>

#include "engine/scene/Time.hpp"

EngineTimeProvider::EngineTimeProvider(engine::Time& time) : _time(time) {}

std::chrono::system_clock::time_point EngineTimeProvider::Now() const {
    // Local time is UTC moved by the zone's offset at that instant, so daylight saving is honoured.
    const std::chrono::system_clock::time_point utc = UtcNow();
    // The whole seconds serve only to look up the zone offset; the result keeps the fraction of
    // utc.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // If the conversion fails, UTC is returned unshifted.
    if (localtime_r(&seconds, &local) == nullptr) {
        return utc;
    }
    // tm_gmtoff is seconds east of UTC: with 3600, 12:00 UTC becomes 13:00.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::system_clock::time_point EngineTimeProvider::UtcNow() const {
    return _time.utcNow();
}

double EngineTimeProvider::RealtimeSinceStartup() const {
    return _time.realtimeSinceStartup();
}

float EngineTimeProvider::DeltaTime() const {
    return _time.deltaTime();
}

float EngineTimeProvider::FixedDeltaTime() const {
    return _time.fixedDeltaTime();
}

float EngineTimeProvider::TimeScale() const {
    return _time.timeScale();
}

void EngineTimeProvider::TimeScale(float value) {
    _time.timeScale(value);
}
