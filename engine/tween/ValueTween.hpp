#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTraits.hpp"

namespace engine {

// Drives one value through a getter and a setter from where it is when the tween starts (after its
// delay, or when a sequence reaches it) to an end value.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Traits = TweenTraits<T>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _target(endValue) {}

private:
    void Startup() override {
        if (_captured) {
            return;
        }
        _start = _getter();
        _end = _relative ? Traits::Add(_start, _target) : _target;
        _captured = true;
    }

    void Render(float t, int loop, MoveMode) override {
        T value = Traits::Lerp(_start, _end, Eased(t));
        if (loopType() == LoopType::Incremental && loop > 0) {
            value = Traits::Add(value, Traits::Scale(Traits::Sub(_end, _start), static_cast<float>(loop)));
        }
        _setter(value);
    }

    // The value jumps to the end value at once and plays back to where it was.
    void MakeFrom() override {
        if (_captured) {
            return;
        }
        const T current = _getter();
        _start = _relative ? Traits::Add(current, _target) : _target;
        _end = current;
        _captured = true;
        _setter(_start);
    }

    void MakeRelative() override { _relative = true; }

    Getter _getter;
    Setter _setter;
    T _target;  // the end value, or the change when relative
    T _start{};
    T _end{};
    bool _relative = false;
    bool _captured = false;
};

}  // namespace engine
