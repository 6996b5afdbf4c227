#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Routine.hpp"
#include "engine/scene/RoutineHandle.hpp"

namespace engine {

class Behaviour;
class Time;

// Runs routines: starts them at once up to their first wait and resumes the due ones once per frame in
// the routine step. A routine with an owner stops for good when the owner is destroyed or its scene object
// becomes inactive. An exception escaping a routine ends that routine and is rethrown to the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Behaviour* owner = nullptr);
    // Starts the routine that factory() returns and keeps the callable alive while it runs, so that a
    // capturing lambda coroutine can be started in place: Start([this]() -> Routine { ... }).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Routine> &&
             std::is_invocable_r_v<Routine, std::decay_t<F>&>) RoutineHandle
        Start(F&& factory, Behaviour* owner = nullptr) {
        auto closure = std::make_unique<Closure<std::decay_t<F>>>(std::forward<F>(factory));
        Routine routine = closure->function();
        return StartKeepingAlive(std::move(routine), owner, std::move(closure));
    }

    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Routines started and not yet finished or stopped.
    std::size_t count() const;

    // Resumes every routine that is due; routines started during the step wait for a later frame.
    void Step();
    // Destroys every routine without resuming it.
    void Clear();

private:
    struct KeepAlive {
        virtual ~KeepAlive() = default;
    };
    template <class F>
    struct Closure final : KeepAlive {
        explicit Closure(F f) : function(std::move(f)) {}
        F function;
    };
    struct Entry;

    RoutineHandle StartKeepingAlive(Routine routine, Behaviour* owner, std::unique_ptr<KeepAlive> keepAlive);
    // Resumes one entry; returns false when the routine has ended (finished, failed or stopped).
    bool Resume(Entry& entry);
    void Arm(Entry& entry);
    bool IsDue(const Entry& entry) const;
    static void Destroy(Entry& entry);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _stepDepth = 0;
};

}  // namespace engine
