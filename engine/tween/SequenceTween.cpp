#include "engine/tween/SequenceTween.hpp"

#include <algorithm>
#include <utility>

namespace engine {

SequenceTween::SequenceTween() : Tween(0.0f) {
    _easing = Easing(Ease::Linear);
}

void SequenceTween::Place(float start, std::unique_ptr<Tween> tween) {
    start = std::max(0.0f, start);
    tween->_parent = this;
    // The delay is counted in the item's place on the timeline instead, so the child must not wait
    // for it a second time.
    tween->_delayDone = true;
    if (tween->_loops < 0) {
        tween->_loops = 1;  // an endless tween would never let the sequence end
    }
    // A tween placed at 1 with a delay of 0.5 and a full duration of 2 ends at 3.5.
    const float end = start + tween->_delay + static_cast<float>(tween->FullDuration());
    _items.push_back({start, end, std::move(tween), {}});
    _lastStart = start;
    loopDuration(std::max(loopDuration(), end));
}

void SequenceTween::PlaceCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    _items.push_back({at, at, nullptr, std::move(callback)});
    loopDuration(std::max(loopDuration(), at));
}

void SequenceTween::Shift(float interval) {
    if (interval <= 0.0f) {
        return;
    }
    for (Item& item : _items) {
        item.start += interval;
        item.end += interval;
    }
    _lastStart += interval;
    loopDuration(loopDuration() + interval);
}

void SequenceTween::Extend(float interval) {
    loopDuration(loopDuration() + std::max(0.0f, interval));
}

void SequenceTween::Startup() {
    // By start time, keeping the order of items that start together. An insertion sort: a sequence holds a
    // handful of items, and std::stable_sort would take a buffer from the heap in the frame it starts.
    for (std::size_t i = 1; i < _items.size(); ++i) {
        for (std::size_t j = i; j > 0 && _items[j].start < _items[j - 1].start; --j) {
            std::swap(_items[j], _items[j - 1]);
        }
    }
    _rendered = -1.0f;
}

void SequenceTween::Render(float t, int, MoveMode mode) {
    const float duration = loopDuration();
    // A timeline of zero length stays at 0, which still passes the callbacks placed there, as
    // _rendered begins below 0.
    const float time = duration > 0.0f ? Eased(t) * duration : 0.0f;
    RenderRange(_rendered, time, mode);
    // A callback or child may have killed the sequence during the walk, which then stopped early.
    if (!Dead()) {
        _rendered = time;
    }
}

void SequenceTween::RenderRange(float from, float to, MoveMode mode) {
    const bool play = mode == MoveMode::Play;
    if (to >= from) {
        for (Item& item : _items) {
            if (Dead()) {
                return;
            }
            if (!item.tween) {
                // Forwards the range excludes `from` and includes `to`; backwards it is the
                // reverse. A callback at 2 fires when going from 1 to 2 but not again when turning
                // back from 2.
                if (play && from < item.start && item.start <= to) {
                    Fire(item.callback);
                }
                continue;
            }
            Tween& tween = *item.tween;
            const float zero = item.start + tween._delay;
            if (to < zero) {
                continue;
            }
            // The item's own end, computed like the sequence's length, so the last item completes
            // exactly when the sequence does.
            tween.MoveTo(to >= item.end ? tween.FullDuration() : to - zero, mode);
        }
        return;
    }
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (Dead()) {
            return;
        }
        Item& item = *it;
        if (!item.tween) {
            if (play && to <= item.start && item.start < from) {
                Fire(item.callback);
            }
            continue;
        }
        Tween& tween = *item.tween;
        const float zero = item.start + tween._delay;
        // A tween that never started, or whose beginning lay after the old position, has nothing
        // to take back.
        if (!tween._started || from < zero) {
            continue;
        }
        // Moving back past the beginning stops at 0, which leaves the child at its start.
        tween.MoveTo(std::max(0.0f, to - zero), mode);
    }
}

void SequenceTween::BeginRestartLoop() {
    // Puts the children back before the next pass; callbacks do not fire, as RenderRange is not
    // involved.
    RewindToStart();
}

void SequenceTween::RewindToStart() {
    // Latest first, so that of two tweens on one property the earlier one's start value wins.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween && it->tween->_started) {
            it->tween->MoveTo(0.0, MoveMode::Rewind);
        }
    }
    _rendered = -1.0f;
}

}  // namespace engine
