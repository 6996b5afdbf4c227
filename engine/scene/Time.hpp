#pragma once

#include <chrono>
#include <memory>

namespace engine {

class IClock;
class IUtcClock;

// The frame timing the frame loop publishes: scaled and unscaled frame deltas, the fixed physics step,
// the time scale and the running totals. Inside FixedUpdate deltaTime() and time() answer the fixed
// step and the fixed time, as physics code expects. Also the UTC "now" provider.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    Time();
    ~Time();
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    // Scaled seconds of the current frame (the fixed step inside FixedUpdate).
    float deltaTime() const;
    float unscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    // A step that is not positive is refused with a warning.
    void fixedDeltaTime(float value);
    float timeScale() const { return _timeScale; }
    // Negative scales are clamped to 0.
    void timeScale(float value);
    // Upper bound of a frame's scaled delta before the time scale applies; guards against long stalls.
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void maximumDeltaTime(float value);

    // Scaled seconds since the first frame at the start of this frame (the fixed time inside FixedUpdate).
    float time() const { return static_cast<float>(timeAsDouble()); }
    double timeAsDouble() const;
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    double unscaledTimeAsDouble() const { return _unscaledTime; }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    double fixedTimeAsDouble() const { return _fixedTime; }
    // Clock seconds since the frame loop started, read now (not frozen at the start of the frame).
    double realtimeSinceStartup() const;
    // Frames begun so far; 1 during the first frame.
    int frameCount() const { return _frameCount; }
    bool inFixedTimeStep() const { return _inFixedTimeStep; }

    // Frames per second the desktop loop paces itself to; 0 or less means as fast as possible.
    int targetFrameRate() const { return _targetFrameRate; }
    void targetFrameRate(int value) { _targetFrameRate = value; }

    std::chrono::system_clock::time_point utcNow() const;
    IUtcClock& utcClock() const { return *_utcClock; }
    // nullptr restores the system clock.
    void utcClock(std::unique_ptr<IUtcClock> clock);

private:
    friend class Frame;

    void Attach(const IClock* clock, double origin);
    void BeginFrame(double rawDelta);
    void BeginFixedStep();
    void EndFixedStep();

    const IClock* _clock = nullptr;
    double _clockOrigin = 0.0;
    std::unique_ptr<IUtcClock> _utcClock;

    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    float _fixedDeltaTime = kDefaultFixedDeltaTime;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = kDefaultMaximumDeltaTime;
    int _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedTimeStep = false;
};

}  // namespace engine
