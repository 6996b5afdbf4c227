#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/tween/Easing.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/TweenMemory.hpp"

namespace engine {

class SequenceHandle;
class SequenceTween;
class TweenHandle;
class TweenManager;

// The timeline every tween shares: delay, loops, ease, callbacks and the play state. Subclasses say
// what a point of the timeline looks like (a value, a punch, a whole sequence). Game code never holds
// a Tween: it holds a TweenHandle, which refers to it weakly.
//
// Lifetime: the manager (or, once nested, the sequence) owns the tween through std::unique_ptr and
// destroys it only at a safe point of TweenManager::Update (or with the manager), never during a call
// on a handle or a callback, so a killed tween stays a valid object until then.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    static void* operator new(std::size_t size) { return TweenMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { TweenMemory::Release(block, size); }

protected:
    enum class MoveMode {
        Play,    // ordinary playback: every callback fires
        Jump,    // a seek: no loop-step callbacks, no callbacks inserted into sequences
        Rewind,  // back to the start values without any callback
    };

    explicit Tween(float duration);

    // Called once, before the first rendering: capture start values. The link is known to be alive.
    virtual void Startup() {}
    // Show the tween at normalized loop time t (already mirrored for yoyo loops, not yet eased).
    virtual void Render(float t, int loop, MoveMode mode) = 0;
    // A restart loop begins again at time 0.
    virtual void BeginRestartLoop() {}
    // Put everything back as it was at the start of the first loop.
    virtual void RewindToStart() { Render(0.0f, 0, MoveMode::Rewind); }
    virtual void MakeFrom() {}
    virtual void MakeRelative() {}

    float Eased(float t) const { return _easing.Evaluate(t); }
    LoopType loopType() const { return _loopType; }
    float loopDuration() const { return _duration; }
    void loopDuration(float duration) { _duration = duration; }
    // Killed, or inside a sequence that was killed.
    bool Dead() const;

private:
    friend class SequenceHandle;
    friend class SequenceTween;
    friend class TweenHandle;
    friend class TweenManager;

    class Guard;

    double FullDuration() const;
    int LoopAt(double position) const;
    // Its own link or that of a sequence around it expired.
    bool LinkExpired() const {
        return (_linked && _link.expired()) || (_parent != nullptr && _parent->LinkExpired());
    }
    bool Nested() const { return _parent != nullptr; }
    const Tween& Root() const;

    void MoveTo(double to, MoveMode mode);
    void RenderLoop(int loop, double local, MoveMode mode);
    void Fire(std::function<void()>& callback);
    void MarkKilled(bool fireCallbacks);

    // Top-level entry points; they defer or refuse work while the tween is already running user code.
    void Advance(float delta);
    void CompleteNow();
    void GotoTime(float time, bool andPlay);
    void RestartNow();
    void KillNow(bool complete);
    void PlayNow();

    TweenManager* _manager = nullptr;  // not owning; the manager owns this tween (or its root)
    Tween* _parent = nullptr;          // not owning; the sequence that owns this tween
    std::shared_ptr<int> _token;       // handles hold weak pointers aliased on it

    float _duration = 0.0f;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Easing _easing;
    bool _unscaled = false;
    bool _autoKill = true;
    const void* _target = nullptr;  // identity only, never dereferenced
    std::weak_ptr<const void> _link;
    bool _linked = false;

    std::function<void()> _onStart;
    std::function<void()> _onPlay;
    std::function<void()> _onUpdate;
    std::function<void()> _onStepComplete;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    double _position = 0.0;  // time since the end of the delay, loops included
    double _delayElapsed = 0.0;
    bool _delayDone = false;
    bool _started = false;
    bool _complete = false;
    bool _paused = false;
    bool _killed = false;
    int _busy = 0;
    bool _pendingComplete = false;
    bool _pendingKill = false;
    bool _pendingRestart = false;
};

}  // namespace engine
