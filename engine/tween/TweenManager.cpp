#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <utility>

#include "engine/process/ProcessState.hpp"
#include "engine/tween/IntervalTween.hpp"
#include "engine/tween/PathTween.hpp"
#include "engine/tween/SequenceTween.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

namespace {

// Tweens and delayed calls of a run reach its views, services and entities: they go before all of those.
[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Activity, "TweenManager", [] { TweenManager::Default().Reset(); });

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Moved out first: destroying a tween destroys its callbacks, whose captures may call back here.
    auto tweens = std::move(_tweens);
    auto added = std::move(_added);
    _updating = true;
}

TweenManager& TweenManager::Default() {
    static TweenManager instance;
    return instance;
}

TweenHandle TweenManager::Adopt(std::unique_ptr<Tween> tween, bool useDefaultEase) {
    tween->_manager = this;
    if (useDefaultEase) {
        tween->_easing = _defaultEase;
    }
    TweenHandle handle(std::shared_ptr<Tween>(tween->_token, tween.get()));
    _added.push_back(std::move(tween));
    return handle;
}

std::unique_ptr<Tween> TweenManager::Extract(const Tween& tween) {
    for (auto* list : {&_added, &_tweens}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->get() == &tween) {
                // The slot stays, empty, so that a running update's indices keep their meaning.
                return std::move(*it);
            }
        }
    }
    return nullptr;
}

TweenHandle TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle TweenManager::Path(Getter<glm::vec3> getter, Setter<glm::vec3> setter,
                               std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    return Adopt(std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(points),
                                             duration, type, resolution),
                 true);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    TweenHandle handle = Adopt(std::make_unique<IntervalTween>(seconds), false);
    handle.OnComplete(std::move(callback)).SetUpdate(unscaled);
    return handle;
}

SequenceHandle TweenManager::Sequence() {
    auto sequence = std::make_unique<SequenceTween>();
    sequence->_manager = this;
    SequenceHandle handle(std::shared_ptr<Tween>(sequence->_token, sequence.get()));
    _added.push_back(std::move(sequence));
    return handle;
}

template <class F>
void TweenManager::ForEachLive(F&& action) {
    // By index: the action may make tweens (which lands in _added) or empty a slot.
    for (auto* list : {&_tweens, &_added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween* tween = (*list)[i].get();
            if (tween != nullptr && !tween->_killed) {
                action(*tween);
            }
        }
    }
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    int killed = 0;
    ForEachLive([&](Tween& tween) {
        if (tween._target == target) {
            tween.KillNow(complete);
            ++killed;
        }
    });
    return killed;
}

void TweenManager::KillAll(bool complete) {
    ForEachLive([&](Tween& tween) { tween.KillNow(complete); });
}

void TweenManager::Reset() {
    // Moved out first, as in the destructor: freeing a tween frees its callbacks, whose captures may
    // call back here; what they make meanwhile is freed too.
    auto tweens = std::move(_tweens);
    auto added = std::move(_added);
    _updating = true;
    tweens.clear();
    added.clear();
    _tweens.clear();
    _added.clear();
    _updating = false;
    _defaultEase = Easing{Ease::OutQuad};
    _random.seed(std::mt19937::default_seed);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&_tweens, &_added}) {
        count += static_cast<int>(std::count_if(list->begin(), list->end(),
                                                [](const auto& tween) { return tween && !tween->_killed; }));
    }
    return count;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (_updating) {
        return;
    }
    _updating = true;
    for (auto& tween : _added) {
        _tweens.push_back(std::move(tween));
    }
    _added.clear();
    // Tweens made during this loop go to _added, so _tweens neither grows nor moves meanwhile.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (tween == nullptr || tween->_killed) {
            continue;
        }
        if (tween->LinkExpired()) {
            tween->MarkKilled(false);
            continue;
        }
        if (tween->_paused || tween->_complete) {
            continue;
        }
        tween->Advance(tween->_unscaled ? unscaledDelta : scaledDelta);
    }
    Sweep();
    _updating = false;
}

void TweenManager::Sweep() {
    // Runs only inside Update, which never nests, so the scratch list is free here.
    std::vector<std::unique_ptr<Tween>>& dead = _dead;
    for (auto* list : {&_tweens, &_added}) {
        auto kept = list->begin();
        for (auto& tween : *list) {
            if (!tween) {
                continue;
            }
            if (tween->_killed) {
                dead.push_back(std::move(tween));
            } else {
                *kept++ = std::move(tween);
            }
        }
        list->erase(kept, list->end());
    }
    // Destroyed only now that both lists are consistent again.
    dead.clear();
}

}  // namespace engine
