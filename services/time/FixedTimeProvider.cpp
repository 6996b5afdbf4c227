/*
 * Answers clock readings from one stored instant and frame readings from constants; the time scale
 * is the only value that can change.
 */
#include "services/time/FixedTimeProvider.hpp"

#include "engine/scene/Time.hpp"

FixedTimeProvider::FixedTimeProvider(std::chrono::system_clock::time_point now) : _now(now) {}

std::chrono::system_clock::time_point FixedTimeProvider::Now() const {
    return _now;
}

std::chrono::system_clock::time_point FixedTimeProvider::UtcNow() const {
    return _now;
}

double FixedTimeProvider::RealtimeSinceStartup() const {
    return 0.0;
}

float FixedTimeProvider::DeltaTime() const {
    return 0.0f;
}

float FixedTimeProvider::FixedDeltaTime() const {
    return engine::Time::kDefaultFixedDeltaTime;
}

float FixedTimeProvider::TimeScale() const {
    return _timeScale;
}

// Kept only to be read back; it moves none of the other readings.
void FixedTimeProvider::TimeScale(float value) {
    _timeScale = value;
}
