/*
 * Implements the handle through which game code configures, queries and controls a tween. The
 * methods go through Resolve first, which yields null for a tween that is destroyed, dead or has
 * lost its link, and then they do nothing or return a neutral value. Setters write straight into
 * the tween's fields, which the timeline reads on its next step. Most control calls are passed on
 * to the tween's own entry points, which deal with nesting and with calls made from inside a
 * callback.
 */
#include "engine/tween/TweenHandle.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

Tween* TweenHandle::Resolve() const {
    const std::shared_ptr<Tween> tween = _tween.lock();
    if (!tween || tween->Dead()) {
        return nullptr;
    }
    if (tween->LinkExpired()) {
        // The target is gone: nothing may reach it through this tween again.
        if (!tween->Nested()) {
            // Killed without OnKill, since a callback might reach for the object that is gone. A
            // nested tween is not marked here; it just resolves to null.
            tween->MarkKilled(false);
        }
        return nullptr;
    }
    // The manager, not the lock, keeps the tween alive: it destroys tweens only between updates.
    return tween.get();
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Resolve();
    if (tween == nullptr) {
        return false;
    }
    // Pausing is refused on nested tweens, so the pause state that counts is that of the outermost
    // sequence.
    const Tween& root = tween->Root();
    return !root._paused && !root._complete && !tween->_complete;
}

bool TweenHandle::IsComplete() const {
    const Tween* tween = Resolve();
    // With auto-kill on, a top-level tween is killed right after OnComplete returns, and from then
    // on this reports false although it finished.
    return tween != nullptr && tween->_complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const Tween* tween = Resolve();
    if (tween == nullptr) {
        return 0.0f;
    }
    if (includeLoops || tween->_duration <= 0.0f) {
        return static_cast<float>(tween->_position);
    }
    if (tween->_complete) {
        return tween->_duration;
    }
    // With 2 second loops at position 5, the loop index is 2 and the result is 5 - 2 * 2 = 1.
    return static_cast<float>(tween->_position - tween->LoopAt(tween->_position) * double{tween->_duration});
}

float TweenHandle::Duration(bool includeLoops) const {
    const Tween* tween = Resolve();
    if (tween == nullptr) {
        return 0.0f;
    }
    return includeLoops ? static_cast<float>(tween->FullDuration()) : tween->_duration;
}

int TweenHandle::CompletedLoops() const {
    const Tween* tween = Resolve();
    if (tween == nullptr) {
        return 0;
    }
    // LoopAt stops at the last index, so a finished tween of 3 loops would report 2 without the
    // separate case.
    return tween->_complete ? tween->_loops : tween->LoopAt(tween->_position);
}

TweenHandle& TweenHandle::SetEase(Easing ease) {
    if (Tween* tween = Resolve()) {
        tween->_easing = std::move(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    Tween* tween = Resolve();
    if (tween != nullptr && !tween->_started && !tween->Nested()) {
        tween->_delay = std::max(0.0f, seconds);
        // Setting the delay again during the wait starts the wait over, as the elapsed part is
        // cleared.
        tween->_delayDone = tween->_delay <= 0.0f;
        tween->_delayElapsed = 0.0;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    Tween* tween = Resolve();
    if (tween != nullptr && !tween->Nested()) {
        // Any negative count becomes -1, the endless marker, and 0 becomes 1, so a tween plays at
        // least once.
        tween->_loops = loops < 0 ? -1 : std::max(1, loops);
        tween->_loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (Tween* tween = Resolve()) {
        tween->_unscaled = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    Tween* tween = Resolve();
    // Refused after the start, because Startup has run by then and the start values are captured.
    if (tween != nullptr && !tween->_started && relative) {
        tween->MakeRelative();
    }
    return *this;
}

TweenHandle& TweenHandle::From() {
    Tween* tween = Resolve();
    if (tween != nullptr && !tween->_started) {
        tween->MakeFrom();
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* tween = Resolve()) {
        tween->_autoKill = autoKill;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (Tween* tween = Resolve()) {
        tween->_target = target;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLink(std::weak_ptr<const void> aliveToken) {
    if (Tween* tween = Resolve()) {
        tween->_link = std::move(aliveToken);
        // An empty weak pointer also counts as expired, so this flag is what tells a tween that
        // was never linked from one whose target is gone.
        tween->_linked = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLink(const GameObject& object) {
    return SetLink(object.AliveToken());
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        // Called from inside the running callback itself, this fills the emptied slot, and Fire
        // then keeps the new callback instead of putting the old one back.
        tween->_onStart = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnPlay(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        tween->_onPlay = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        tween->_onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        tween->_onStepComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        tween->_onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* tween = Resolve()) {
        tween->_onKill = std::move(callback);
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = Resolve()) {
        tween->KillNow(complete);
    }
}

void TweenHandle::Complete() {
    if (Tween* tween = Resolve()) {
        tween->CompleteNow();
    }
}

void TweenHandle::Goto(float time, bool andPlay) {
    if (Tween* tween = Resolve()) {
        tween->GotoTime(time, andPlay);
    }
}

void TweenHandle::Pause() {
    Tween* tween = Resolve();
    if (tween == nullptr) {
        return;
    }
    if (tween->Nested()) {
        spdlog::warn("Tween: Pause of a tween inside a sequence ignored; control the sequence instead");
        return;
    }
    // Takes effect at once, even inside a callback, but a step already under way still finishes.
    // Pausing in OnStart therefore suppresses the first OnPlay, while that step is still rendered.
    tween->_paused = true;
}

void TweenHandle::Play() {
    if (Tween* tween = Resolve()) {
        tween->PlayNow();
    }
}

void TweenHandle::Restart() {
    if (Tween* tween = Resolve()) {
        tween->RestartNow();
    }
}

}  // namespace engine
