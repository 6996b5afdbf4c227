#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

// How a tween turns normalized time into progress: a standard ease, an animation curve, or any
// function. Copies are cheap; a curve is shared between copies.
class Easing {
public:
    Easing(Ease ease = Ease::OutQuad) : _ease(ease) {}  // NOLINT(google-explicit-constructor)
    // The curve is read over [0, time of its last key], so curves authored on [0, 1] map directly.
    Easing(AnimationCurve curve);  // NOLINT(google-explicit-constructor)
    template <class F>
    requires std::is_invocable_r_v<float, F, float> &&
        (!std::same_as<std::decay_t<F>, Easing>)Easing(F function)
        : _function(std::move(function)) {}  // NOLINT(google-explicit-constructor)

    float Evaluate(float t) const;

private:
    Ease _ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> _curve;
    std::function<float(float)> _function;
};

}  // namespace engine
