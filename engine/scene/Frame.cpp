/*
 * Drives the game loop over a World: each tick reads the clock, runs the fixed steps that the
 * accumulated time allows, then the per-frame callbacks, hooks and cleanup. The clock is attached
 * to the world's time for the life of the frame and detached in the destructor. The pause and quit
 * flags decide how far a tick gets.
 */
#include "engine/scene/Frame.hpp"

#include <algorithm>

#include "engine/scene/IClock.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Accumulated time within this of a whole step still runs the step (sums of frame deltas round).
constexpr double kStepTolerance = 1e-6;
}  // namespace

Frame::Frame(World& world, IClock& clock) : _world(world), _clock(clock), _lastReading(clock.Now()) {
    _world.time().Attach(&_clock, _lastReading);
}

Frame::~Frame() {
    _world.time().Attach(nullptr, 0.0);
}

void Frame::maxFixedStepsPerFrame(int value) {
    _maxFixedSteps = std::max(1, value);
}

void Frame::Tick() {
    if (_quit) {
        return;
    }
    _clock.BeginFrame();
    const double now = _clock.Now();
    // A clock reading that goes backwards counts as no time passed.
    const double rawDelta = std::max(0.0, now - _lastReading);
    _lastReading = now;
    _fixedStepsLastFrame = 0;
    if (_paused) {
        return;
    }

    Time& time = _world.time();
    time.BeginFrame(rawDelta);
    if (_inputHook) {
        _inputHook();
    }
    _world.RunStarts();
    RunFixedSteps(time._deltaTime);
    // Fixed steps can create or enable behaviours, and those need their Start before the Update
    // below.
    _world.RunStarts();
    _world.RunUpdate();
    _world.routines().Step();
    if (_tweenHook) {
        _tweenHook(time.deltaTime(), time.unscaledDeltaTime());
    }
    _world.RunLateUpdate();
    _world.FlushDestroyed();
    _world.scenes().AdvanceLoads();
    if (_renderHook) {
        _renderHook();
    }
}

// Time short of a whole step carries over: with a step of 0.02, a delta of 0.05 runs two steps and
// leaves 0.01.
void Frame::RunFixedSteps(double scaledDelta) {
    Time& time = _world.time();
    const double step = time.fixedDeltaTime();
    _accumulator += scaledDelta;
    while (_accumulator + kStepTolerance >= step) {
        if (_fixedStepsLastFrame == _maxFixedSteps) {
            _accumulator = 0.0;  // too far behind: drop the backlog instead of spiralling
            break;
        }
        // The destructor ends the fixed step even when a callback throws.
        struct FixedStepGuard {
            Time& time;
            explicit FixedStepGuard(Time& t) : time(t) { time.BeginFixedStep(); }
            ~FixedStepGuard() { time.EndFixedStep(); }
        } guard(time);
        _world.RunFixedUpdate();
        if (IFixedStepSimulation* simulation = _world.simulation()) {
            simulation->Simulate(static_cast<float>(step));
        }
        _accumulator -= step;
        ++_fixedStepsLastFrame;
    }
    // The tolerance can run a step slightly early, leaving a tiny negative remainder.
    _accumulator = std::max(0.0, _accumulator);
}

void Frame::Pause(bool paused) {
    if (_quit || _paused == paused) {
        return;
    }
    _paused = paused;
    _world.SendApplicationPause(paused);
}

void Frame::Quit() {
    if (_quit) {
        return;
    }
    // Set before the callbacks, so a Quit called from one of them returns at once.
    _quit = true;
    _world.SendApplicationQuit();
    _world.DestroyAll();
}

}  // namespace engine
