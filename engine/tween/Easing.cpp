/*
 * Evaluates the first source that is set: the function, then the curve, then the standard ease.
 */
#include "engine/tween/Easing.hpp"

namespace engine {

Easing::Easing(AnimationCurve curve) : _curve(std::make_shared<const AnimationCurve>(std::move(curve))) {}

float Easing::Evaluate(float t) const {
    if (_function) {
        return _function(t);
    }
    if (_curve) {
        if (_curve->keys().empty()) {
            return t;
        }
        const float end = _curve->keys().back().time;
        // With the last key at time 2, t = 0.5 reads the curve at 1.
        return _curve->Evaluate(end > 0.0f ? t * end : t);
    }
    return EaseValue(_ease, t);
}

}  // namespace engine
