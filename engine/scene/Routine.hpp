#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/Wait.hpp"

namespace engine {

// A coroutine that the routine scheduler drives across frames:
//
//     engine::Routine FadeLater() {
//         co_await engine::Wait::Frame();
//         co_await engine::Wait::Seconds(0.5);
//         ...
//     }
//     StartRoutine(FadeLater());
//
// The body runs up to its first co_await as soon as it is started. A Routine that was never started
// destroys its coroutine with it.
class Routine {
public:
    struct promise_type {
        Wait wait = Wait::Frame();
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over; the caller then destroys it.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

}  // namespace engine
