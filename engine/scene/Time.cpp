/*
 * Turns the raw delta of each frame into scaled and unscaled totals. BeginFrame advances the frame
 * totals; BeginFixedStep advances the fixed time and switches deltaTime() and timeAsDouble() to
 * the fixed values until EndFixedStep switches them back.
 */
#include "engine/scene/Time.hpp"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"
#include "engine/scene/IClock.hpp"
#include "engine/scene/SystemUtcClock.hpp"

namespace engine {

Time::Time() : _utcClock(std::make_unique<SystemUtcClock>()) {}

Time::~Time() = default;

float Time::deltaTime() const {
    return _inFixedTimeStep ? _fixedDeltaTime : static_cast<float>(_deltaTime);
}

void Time::fixedDeltaTime(float value) {
    if (!(value > 0.0f)) {
        Logger::Get("Time").Warn(
            fmt::format("fixed step {} is not positive, keeping {}", value, _fixedDeltaTime));
        return;
    }
    _fixedDeltaTime = value;
}

void Time::timeScale(float value) {
    _timeScale = std::max(0.0f, value);
}

void Time::maximumDeltaTime(float value) {
    if (!(value > 0.0f)) {
        Logger::Get("Time").Warn(
            fmt::format("maximum delta {} is not positive, keeping {}", value, _maximumDeltaTime));
        return;
    }
    _maximumDeltaTime = value;
}

double Time::timeAsDouble() const {
    return _inFixedTimeStep ? _fixedTime : _time;
}

double Time::realtimeSinceStartup() const {
    // Without an attached clock the answer is the unscaled total, which moves only in BeginFrame.
    return _clock != nullptr ? _clock->Now() - _clockOrigin : _unscaledTime;
}

std::chrono::system_clock::time_point Time::utcNow() const {
    return _utcClock->UtcNow();
}

void Time::utcClock(std::unique_ptr<IUtcClock> clock) {
    _utcClock = clock != nullptr ? std::move(clock) : std::make_unique<SystemUtcClock>();
}

void Time::Attach(const IClock* clock, double origin) {
    _clock = clock;
    _clockOrigin = origin;
}

void Time::BeginFrame(double rawDelta) {
    ++_frameCount;
    _unscaledDeltaTime = std::max(0.0, rawDelta);
    _unscaledTime += _unscaledDeltaTime;
    // The cap applies before the scale, while the unscaled total keeps the full delta. With the
    // default cap and a scale of 2, a raw delta of 0.5 adds 0.5 to _unscaledTime but 1/3 * 2 =
    // 0.667 to _time.
    _deltaTime = std::min(_unscaledDeltaTime, static_cast<double>(_maximumDeltaTime)) * _timeScale;
    _time += _deltaTime;
}

void Time::BeginFixedStep() {
    _fixedTime += _fixedDeltaTime;
    _inFixedTimeStep = true;
}

void Time::EndFixedStep() {
    _inFixedTimeStep = false;
}

}  // namespace engine
