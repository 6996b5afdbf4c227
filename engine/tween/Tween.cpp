/*
 * Runs the timeline of a tween: turns elapsed time into a position, the position into a loop and a
 * normalized time, and hands those to the subclass's Render. Advance uses up the delay and then
 * calls MoveTo, which starts the tween on first use, renders each loop it passes and fires the
 * callbacks. Completing, seeking and restarting go through MoveTo as well, in different modes.
 * Callbacks may kill the tween, so MoveTo tests Dead() after firing them and before touching more
 * state. Requests made while _busy is above zero are stored as pending flags or refused.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

namespace engine {

// Marks a top-level tween as running user code, so that a callback asking it to complete or restart
// is served after the current step instead of re-entering it.
class Tween::Guard {
public:
    explicit Guard(Tween& tween) : _tween(tween) { ++_tween._busy; }
    ~Guard() {
        if (--_tween._busy > 0) {
            return;
        }
        // Each flag is cleared before its call, because CompleteNow and RestartNow open a Guard of
        // their own, whose destructor reads the same flags. Restart comes last, so a tween that
        // the earlier steps killed stays dead.
        if (_tween._pendingComplete) {
            _tween._pendingComplete = false;
            _tween.CompleteNow();
        }
        if (_tween._pendingKill) {
            _tween._pendingKill = false;
            _tween.MarkKilled(true);
        }
        if (_tween._pendingRestart) {
            _tween._pendingRestart = false;
            _tween.RestartNow();
        }
    }
    // A copy would lower _busy a second time for a single increment.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    Tween& _tween;
};

namespace {

void WarnNested(const char* operation) {
    spdlog::warn("Tween: {} of a tween inside a sequence ignored; control the sequence instead", operation);
}

}  // namespace

Tween::Tween(float duration)
    : _token(std::allocate_shared<int>(TweenMemory::Allocator<int>{}, 0)),
      _duration(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

bool Tween::Dead() const {
    return _killed || (_parent != nullptr && _parent->Dead());
}

const Tween& Tween::Root() const {
    return _parent != nullptr ? _parent->Root() : *this;
}

double Tween::FullDuration() const {
    if (_loops < 0) {
        // A zero-length loop repeated forever would never advance; it plays once.
        return _duration > 0.0f ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return static_cast<double>(_duration) * _loops;
}

int Tween::LoopAt(double position) const {
    // Caps the loop index. With 3 loops of 2 seconds, position 6 gives floor(6 / 2) = 3, which is
    // clamped to 2, so the very end still belongs to the last loop. Clamping before the cast also
    // keeps huge positions within int.
    const int last = _loops < 0 ? std::numeric_limits<int>::max() : std::max(0, _loops - 1);
    if (_duration <= 0.0f) {
        return _loops < 0 ? 0 : last;
    }
    const double loop = std::floor(position / _duration);
    return static_cast<int>(std::clamp(loop, 0.0, static_cast<double>(last)));
}

void Tween::Fire(std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // Taken out of its slot while it runs, because it may replace itself on this tween; a swap, not a
    // copy, so that firing a callback with a large capture allocates nothing.
    std::function<void()> call;
    call.swap(callback);
    call();
    // An empty slot means the callback did not replace itself, so it goes back for the next
    // firing. While it runs the slot is empty, so a nested Fire of the same slot does nothing
    // instead of recursing.
    if (!callback) {
        callback.swap(call);
    }
}

void Tween::MarkKilled(bool fireCallbacks) {
    if (_killed) {
        return;
    }
    // Set before OnKill fires, so a handle used inside that callback already resolves to null.
    _killed = true;
    _paused = true;
    if (fireCallbacks) {
        Fire(_onKill);
    }
}

void Tween::RenderLoop(int loop, double local, MoveMode mode) {
    const bool backward = _loopType == LoopType::Yoyo && loop % 2 == 1;
    float t = _duration > 0.0f ? static_cast<float>(std::clamp(local / _duration, 0.0, 1.0)) : 1.0f;
    if (backward) {
        t = 1.0f - t;
    }
    Render(t, loop, mode);
}

void Tween::MoveTo(double to, MoveMode mode) {
    if (Dead() || LinkExpired()) {
        return;
    }
    const bool starting = !_started;
    if (starting) {
        _started = true;
        Startup();
        if (mode != MoveMode::Rewind) {
            Fire(_onStart);
            if (!_paused) {
                Fire(_onPlay);
            }
            if (Dead()) {
                return;
            }
        }
    }
    if (mode == MoveMode::Rewind) {
        RewindToStart();
        _position = 0.0;
        _complete = false;
        return;
    }
    const double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    // Nothing moved, so nothing is rendered or fired. A position at the full length that is not
    // yet complete still goes on, which lets a restarted zero-length tween finish again.
    if (!starting && to == _position && (_complete || to < full)) {
        return;
    }
    if (to < _position) {
        _complete = false;
        if (LoopAt(to) == LoopAt(_position)) {
            const int loop = LoopAt(to);
            _position = to;
            RenderLoop(loop, to - static_cast<double>(loop) * _duration, mode);
            if (!Dead()) {
                Fire(_onUpdate);
            }
            return;
        }
        // Going back across loops: start over and replay silently up to the target.
        RewindToStart();
        _position = 0.0;
        mode = MoveMode::Jump;
    }
    const bool finishing = to >= full;
    const int fromLoop = LoopAt(_position);
    const int toLoop = LoopAt(to);
    // With 1 second loops, a step from 0.9 to 1.1 renders loop 0 at its full length, then loop 1
    // at 0.1. No loop end is skipped, however long the frame was.
    for (int loop = fromLoop; loop <= toLoop; ++loop) {
        if (loop > fromLoop) {
            _position = static_cast<double>(loop) * _duration;
            if (mode == MoveMode::Play) {
                Fire(_onStepComplete);
                if (Dead()) {
                    return;
                }
            }
            if (_loopType != LoopType::Yoyo) {
                BeginRestartLoop();
            }
        }
        const double local =
            loop < toLoop || finishing ? _duration : to - static_cast<double>(loop) * _duration;
        RenderLoop(loop, local, mode);
        if (Dead()) {
            return;
        }
    }
    _position = to;
    Fire(_onUpdate);
    if (Dead() || !finishing || _complete) {
        return;
    }
    _complete = true;
    if (mode == MoveMode::Play) {
        Fire(_onStepComplete);
        if (Dead()) {
            return;
        }
    }
    Fire(_onComplete);
    // A nested tween is never killed here, whatever its auto-kill setting.
    if (!Dead() && _autoKill && !Nested()) {
        MarkKilled(true);
    }
}

void Tween::Advance(float delta) {
    Guard guard(*this);
    double step = std::max(0.0f, delta);
    if (!_delayDone) {
        _delayElapsed += step;
        if (_delayElapsed < _delay) {
            return;
        }
        // Time beyond the delay is played at once: with a delay of 0.5, reaching 0.6 leaves a step
        // of 0.1.
        step = _delayElapsed - _delay;
        _delayDone = true;
    }
    MoveTo(_position + step, MoveMode::Play);
}

void Tween::CompleteNow() {
    if (Nested()) {
        WarnNested("Complete");
        return;
    }
    if (Dead()) {
        return;
    }
    if (_busy > 0) {
        _pendingComplete = true;
        return;
    }
    Guard guard(*this);
    _delayDone = true;
    // At position 2.5 with 1 second loops, the current loop is 2, so _loops becomes 3 and the full
    // length is finite.
    if (_loops < 0) {
        // Endless loops finish at the end of the loop they are in.
        _loops = _started ? LoopAt(_position) + 1 : 1;
    }
    MoveTo(FullDuration(), MoveMode::Play);
}

void Tween::GotoTime(float time, bool andPlay) {
    if (Nested()) {
        WarnNested("Goto");
        return;
    }
    if (_busy > 0) {
        spdlog::warn("Tween: Goto from inside the tween's own callback ignored");
        return;
    }
    if (Dead()) {
        return;
    }
    Guard guard(*this);
    _delayDone = true;
    MoveTo(std::max(0.0f, time), MoveMode::Jump);
    if (Dead()) {
        return;
    }
    if (andPlay) {
        PlayNow();
    } else {
        _paused = true;
    }
}

void Tween::RestartNow() {
    if (Nested()) {
        WarnNested("Restart");
        return;
    }
    if (Dead()) {
        return;
    }
    if (_busy > 0) {
        _pendingRestart = true;
        return;
    }
    Guard guard(*this);
    // A tween that has not started has nothing to rewind, and its OnPlay is left to the first
    // MoveTo. _started stays set otherwise, so Startup and OnStart do not run twice.
    if (_started) {
        MoveTo(0.0, MoveMode::Rewind);
    }
    _delayElapsed = 0.0;
    _delayDone = _delay <= 0.0f;
    _paused = false;
    if (_started) {
        Fire(_onPlay);
    }
}

void Tween::KillNow(bool complete) {
    if (Nested()) {
        WarnNested("Kill");
        return;
    }
    if (Dead()) {
        return;
    }
    if (complete) {
        if (_busy > 0) {
            _pendingComplete = true;
            _pendingKill = true;
            return;
        }
        CompleteNow();
    }
    // Does nothing if completing already killed the tween through auto-kill, so OnKill fires once.
    MarkKilled(true);
}

void Tween::PlayNow() {
    if (Nested()) {
        WarnNested("Play");
        return;
    }
    if (Dead() || !_paused) {
        return;
    }
    _paused = false;
    if (_started && !_complete) {
        Fire(_onPlay);
    }
}

}  // namespace engine
