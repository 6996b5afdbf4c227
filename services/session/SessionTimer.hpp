#pragma once

#include <optional>

// The monotonic reading at the start of the running session. The App SessionStart keeps the wall-clock
// "now" that others read; the length of a session is measured here, so that a wall clock set back or
// forward during play never gives a negative or inflated duration.
class SessionTimer {
public:
    void Start(double realtime) { _start = realtime; }
    // Whole seconds since Start, truncated toward zero; 0 when no session was started.
    int ElapsedSeconds(double realtime) const {
        if (!_start || realtime < *_start) {
            return 0;
        }
        return static_cast<int>(realtime - *_start);
    }

private:
    std::optional<double> _start;
};
