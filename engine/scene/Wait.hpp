#pragma once

#include <coroutine>

namespace engine {

// What a routine waits for before it resumes; used as `co_await Wait::Frame();`. Routines resume in the
// routine step of the frame (after every Update): a routine that waits one frame resumes in the routine
// step of the next frame, a routine that waits seconds resumes in the first routine step, at least one
// frame later, at which the (scaled or unscaled) time has reached the deadline.
class Wait {
public:
    enum class Kind {
        Frame,
        Seconds,          // scaled game time
        SecondsRealtime,  // unscaled time; runs on while the time scale is 0
    };

    static constexpr Wait Frame() { return Wait(Kind::Frame, 0.0); }
    static constexpr Wait Seconds(double seconds) { return Wait(Kind::Seconds, seconds); }
    static constexpr Wait SecondsRealtime(double seconds) { return Wait(Kind::SecondsRealtime, seconds); }

    constexpr Kind kind() const { return _kind; }
    constexpr double seconds() const { return _seconds; }

    // Awaitable: the routine always suspends and hands its wait to its promise, which the scheduler reads.
    constexpr bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
        handle.promise().wait = *this;
    }
    constexpr void await_resume() const noexcept {}

private:
    constexpr Wait(Kind kind, double seconds) : _kind(kind), _seconds(seconds) {}

    Kind _kind = Kind::Frame;
    double _seconds = 0.0;
};

}  // namespace engine
