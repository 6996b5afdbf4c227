#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Easing.hpp"
#include "engine/tween/LoopType.hpp"

namespace engine {

class GameObject;
class Tween;
class TweenManager;

// A copyable, weak reference to a tween. Once the tween is killed or completed (and so removed) every
// call is a no-op, IsActive() and IsPlaying() report false, and the queries return 0. A default-made
// handle behaves the same. The setters return the handle so that they chain:
//   auto pulse = manager.To(getScale, setScale, glm::vec3(1.1f), 0.5f).SetLoops(-1, LoopType::Yoyo);
//
// The getter and setter of a tween run only while it is alive. Link a tween to its target (SetLink)
// whenever the target may go away first: the tween is then killed, without completing and without
// callbacks, on the first update after the target's token expired, and no call on the handle touches
// the target any more. An unlinked tween must not outlive what its getter and setter capture.
//
// Tweens appended to a sequence belong to it: their setters still work until the sequence starts,
// but their own Kill, Complete, Goto, Pause, Play and Restart do nothing; control the sequence.
class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not killed (a completed tween is killed unless SetAutoKill(false)).
    bool IsActive() const;
    // Alive, not paused and not complete (a tween still waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the end of the delay, of all loops or of the current one.
    float Elapsed(bool includeLoops = true) const;
    // Length of all loops (infinity for endless loops) or of one loop, delay excluded.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Settings. Delay, relative and From only count before the tween starts.
    TweenHandle& SetEase(Easing ease);
    TweenHandle& SetDelay(float seconds);
    // loops: how many times to play, -1 for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens advance with the real frame time and keep running while the time scale is 0.
    TweenHandle& SetUpdate(bool unscaled);
    // The end value is taken as a change from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Swaps the ends: the value jumps to the given end value at once and plays back to where it is.
    // Call SetRelative before From when both are wanted.
    TweenHandle& From();
    // Whether the tween is killed when it completes (default true). A kept tween can be restarted.
    TweenHandle& SetAutoKill(bool autoKill);
    // What the tween animates, for TweenManager::KillTweensOf; only compared, never dereferenced.
    TweenHandle& SetTarget(const void* target);
    TweenHandle& SetLink(std::weak_ptr<const void> aliveToken);
    // Dies with the scene object.
    TweenHandle& SetLink(const GameObject& object);

    // Callbacks. OnStart: once, when the tween first starts (after its delay). OnPlay: when it starts
    // and whenever it resumes. OnUpdate: after every change of value. OnStepComplete: at the end of
    // every loop. OnComplete: once at the very end. OnKill: when it is killed, also right after it
    // completes.
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnPlay(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    // Kills the tween, leaving the value where it is, or first jumping to the end with complete.
    void Kill(bool complete = false);
    // Jumps to the end and completes (endless loops end with the current loop). Asked from inside one
    // of the tween's own callbacks, it happens right after that callback's step.
    void Complete();
    // Jumps to `time` (after the delay, loops included) and pauses there unless andPlay. Ignored
    // when asked from inside one of the tween's own callbacks.
    void Goto(float time, bool andPlay = false);
    void Pause();
    void Play();
    // Back to the start values, delay included, and playing. Asked from inside one of the tween's own
    // callbacks, it happens right after that callback's step (a tween killed meanwhile stays dead).
    void Restart();

protected:
    friend class SequenceHandle;
    friend class TweenManager;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    // The tween if it is alive (its link expired counts as dead, and kills it), else null.
    Tween* Resolve() const;

private:
    std::weak_ptr<Tween> _tween;
};

}  // namespace engine
