#pragma once

#include <functional>

#include "engine/tween/TweenHandle.hpp"

namespace engine {

class SequenceTween;

// A handle to a sequence (see TweenManager::Sequence). Building works until the sequence first
// updates; a tween can be placed only once, before it has started, and must come from the same
// manager; anything else is ignored with a warning. A nested tween's delay belongs to its
// place, and a nested tween whose link expired is skipped while the sequence plays on.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // At the current end.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the start of the tween placed last (0 when none).
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Moves everything placed so far `seconds` later.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class TweenManager;
    explicit SequenceHandle(std::weak_ptr<Tween> sequence) : TweenHandle(std::move(sequence)) {}

    SequenceTween* Editable() const;
    SequenceHandle& Place(float start, const TweenHandle& tween);
};

}  // namespace engine
