/*
 * Keeps each started coroutine in an entry and drives it through one cycle: Resume runs it to its
 * next suspension, Arm turns the wait left in its promise into a deadline, and IsDue tests that
 * deadline on later steps. Stopping or finishing destroys the coroutine but leaves its entry
 * marked as ended, because a routine may start or stop others while the list is being walked.
 * Compact removes ended entries once the outermost Step, or a Clear outside any step, is done.
 */
#include "engine/scene/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Time.hpp"

namespace engine {

namespace {
// Clock totals are sums of frame deltas; a deadline that is off by rounding still counts as reached.
constexpr double kDeadlineTolerance = 1e-6;
}  // namespace

// Entries live on the heap, so a reference held by Resume stays valid when a routine starts
// another one and the vector grows.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    const Behaviour* owner = nullptr;
    std::weak_ptr<const void> ownerToken;
    std::unique_ptr<KeepAlive> keepAlive;
    Wait::Kind kind = Wait::Kind::Frame;
    int waitFrame = 0;
    double deadline = 0.0;
    bool running = false;
    // Set instead of destroying a coroutine that is executing; Resume acts on it after the next
    // suspension.
    bool stopRequested = false;
    bool ended = false;
};

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    return StartKeepingAlive(std::move(routine), owner, nullptr);
}

RoutineHandle RoutineScheduler::StartKeepingAlive(Routine routine, Behaviour* owner,
                                                  std::unique_ptr<KeepAlive> keepAlive) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    // Ids count up from 1, so 0 stays free for the handle that names no routine.
    entry->id = _nextId++;
    entry->handle = handle;
    entry->owner = owner;
    if (owner != nullptr) {
        entry->ownerToken = owner->AliveToken();
    }
    entry->keepAlive = std::move(keepAlive);
    Entry& started = *entry;
    // The handle is built before the first resume, but the caller receives it only after the body
    // has reached its first wait or its end. If the body throws, the exception leaves from here
    // and no handle is returned.
    const RoutineHandle result(started.id);
    _entries.push_back(std::move(entry));
    Resume(started);
    return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.valid()) {
        return;
    }
    for (const auto& entry : _entries) {
        if (entry->id == handle.id() && !entry->ended) {
            if (entry->running) {
                entry->stopRequested = true;  // ends once it suspends
            } else {
                Destroy(*entry);
            }
            return;
        }
    }
}

void RoutineScheduler::StopOwnedBy(const Behaviour& owner) {
    // Indexed, because destroying a coroutine runs the destructors of its locals, which could
    // start routines and invalidate iterators.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.owner != &owner || entry.ended) {
            continue;
        }
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            Destroy(entry);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& entry : _entries) {
        if (entry->id == handle.id()) {
            // A running routine with a stop request already counts as stopped, though its
            // coroutine still exists until it suspends.
            return !entry->ended && !entry->stopRequested;
        }
    }
    return false;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->ended && !entry->stopRequested;
    }));
}

void RoutineScheduler::Step() {
    // Counts nested steps, so that only the outermost one removes entries and the indices of outer
    // loops stay valid. Being a destructor, it also runs when a routine's exception leaves the
    // step.
    struct DepthGuard {
        RoutineScheduler& scheduler;
        explicit DepthGuard(RoutineScheduler& s) : scheduler(s) { ++scheduler._stepDepth; }
        ~DepthGuard() {
            if (--scheduler._stepDepth == 0) {
                scheduler.Compact();
            }
        }
    } guard(*this);

    // Only the routines present now: those started during the step wait for a later frame anyway.
    const std::size_t present = _entries.size();
    for (std::size_t i = 0; i < present; ++i) {
        Entry& entry = *_entries[i];
        if (entry.ended) {
            continue;
        }
        // The owner pointer may dangle here, so only the token is consulted and the pointer is
        // never followed.
        if (entry.owner != nullptr && entry.ownerToken.expired()) {
            Destroy(entry);
            continue;
        }
        if (IsDue(entry)) {
            Resume(entry);
        }
    }
}

void RoutineScheduler::Clear() {
    for (const auto& entry : _entries) {
        if (!entry->running) {
            Destroy(*entry);
        } else {
            entry->stopRequested = true;
        }
    }
    if (_stepDepth == 0) {
        Compact();
    }
}

bool RoutineScheduler::Resume(Entry& entry) {
    entry.running = true;
    try {
        entry.handle.resume();
    } catch (...) {
        // unhandled_exception keeps the error in the promise; nothing escapes resume itself.
        entry.running = false;
        throw;
    }
    entry.running = false;
    // Copied out first, since Destroy frees the promise that holds it. The entry is thus fully
    // ended before the exception is rethrown.
    std::exception_ptr error = entry.handle.promise().error;
    if (entry.handle.done() || entry.stopRequested || error) {
        Destroy(entry);
        if (error) {
            std::rethrow_exception(error);
        }
        return false;
    }
    Arm(entry);
    return true;
}

// Waits are measured from the moment of suspension: Seconds(0.5) reached at time 2.0 sets the
// deadline to 2.5, on scaled or unscaled time according to the kind.
void RoutineScheduler::Arm(Entry& entry) {
    const Wait wait = entry.handle.promise().wait;
    entry.kind = wait.kind();
    entry.waitFrame = _time.frameCount();
    switch (wait.kind()) {
        case Wait::Kind::Frame:
            entry.deadline = 0.0;
            break;
        case Wait::Kind::Seconds:
            entry.deadline = _time.timeAsDouble() + wait.seconds();
            break;
        case Wait::Kind::SecondsRealtime:
            entry.deadline = _time.unscaledTimeAsDouble() + wait.seconds();
            break;
    }
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    // A wait begun in frame 10 is first due in frame 11, even for zero seconds, so a second Step
    // in the same frame cannot resume it again.
    if (_time.frameCount() <= entry.waitFrame) {
        return false;  // never in the frame it started waiting
    }
    switch (entry.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return _time.timeAsDouble() + kDeadlineTolerance >= entry.deadline;
        case Wait::Kind::SecondsRealtime:
            return _time.unscaledTimeAsDouble() + kDeadlineTolerance >= entry.deadline;
    }
    return true;
}

void RoutineScheduler::Destroy(Entry& entry) {
    // The coroutine before its closure: the coroutine's locals may still refer to the closure's captures.
    if (entry.handle) {
        // The entry gives up its handle before the destruction, so a nested Stop or Clear from a
        // local's destructor cannot destroy the coroutine twice.
        Routine::Handle handle = entry.handle;
        entry.handle = {};
        handle.destroy();
    }
    entry.keepAlive.reset();
    entry.ended = true;
}

void RoutineScheduler::Compact() {
    // Nothing is removed while some routine is in the middle of a resume; ended entries then wait
    // for a later call.
    if (std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->running; })) {
        return;
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->ended; });
}

}  // namespace engine
