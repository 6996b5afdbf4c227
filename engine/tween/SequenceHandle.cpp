/*
 * Builds a sequence through a weak handle. Each call first asks Editable for the sequence and
 * quietly does nothing if there is none, so calls can be chained without checks. Placing a tween
 * moves its ownership from the manager into the sequence.
 */
#include "engine/tween/SequenceHandle.hpp"

#include <spdlog/spdlog.h>

#include "engine/tween/SequenceTween.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

// Gives null once the tween is gone, without a warning, and also once building is closed, with
// one.
SequenceTween* SequenceHandle::Editable() const {
    Tween* tween = Resolve();
    if (tween == nullptr) {
        return nullptr;
    }
    if (tween->_started || tween->Nested()) {
        spdlog::warn("Tween: a sequence that has started or is nested can no longer be built; ignored");
        return nullptr;
    }
    // Only TweenManager::Sequence makes these handles.
    return static_cast<SequenceTween*>(tween);
}

// The child must still be waiting in the same manager, since that manager has to release it.
SequenceHandle& SequenceHandle::Place(float start, const TweenHandle& tween) {
    SequenceTween* sequence = Editable();
    Tween* child = tween.Resolve();
    if (sequence == nullptr || child == nullptr) {
        return *this;
    }
    // Comparing with the sequence itself is enough to prevent cycles: if the child already
    // contained this sequence, the sequence would be nested and Editable would have refused it.
    if (child == sequence || child->_started || child->Nested() || child->_manager != sequence->_manager) {
        spdlog::warn(
            "Tween: only a tween of the same manager that has not started and is in no sequence "
            "can be placed in a sequence; ignored");
        return *this;
    }
    // Ownership changes hands here; if the manager releases nothing, the timeline stays as it was.
    if (std::unique_ptr<Tween> owned = sequence->_manager->Extract(*child)) {
        sequence->Place(start, std::move(owned));
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    const SequenceTween* sequence = Editable();
    // The end is read before Place extends it, so the tween starts where the timeline ended until
    // now.
    return sequence != nullptr ? Place(sequence->end(), tween) : *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    const SequenceTween* sequence = Editable();
    // Callbacks and intervals do not count as the last placed tween, though PrependInterval does
    // shift its start.
    return sequence != nullptr ? Place(sequence->lastStart(), tween) : *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    return Place(atTime, tween);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (SequenceTween* sequence = Editable()) {
        sequence->Extend(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (SequenceTween* sequence = Editable()) {
        sequence->Shift(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (SequenceTween* sequence = Editable()) {
        sequence->PlaceCallback(sequence->end(), std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceTween* sequence = Editable()) {
        sequence->PlaceCallback(atTime, std::move(callback));
    }
    return *this;
}

}  // namespace engine
