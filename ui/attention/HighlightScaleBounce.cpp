/*
 * Pulses an object's scale between the size captured in Awake and a configured multiple of it,
 * with a single tween handle that both methods kill before they start another tween.
 */
#include "ui/attention/HighlightScaleBounce.hpp"

#include "engine/tween/TransformTweens.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"

void HighlightScaleBounce::Awake() {
    _initialScale = transform().localScale();
}

void HighlightScaleBounce::StartAnimation() {
    transform().localScale(_initialScale);
    _tween.Kill();
    const IViewConfig& view = _contexts->config().view();
    // From a scale of 1 with a ScaleBounce of 1.1, the yoyo swings between 1 and 1.1 until the
    // handle is killed.
    _tween = engine::TweenScale(transform(), _initialScale * view.ScaleBounce(), view.ScaleBounceDuration())
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetEase(engine::Ease::InOutSine);
}

void HighlightScaleBounce::StopAnimation() {
    _tween.Kill();
    if (gameObject().activeInHierarchy()) {
        _tween =
            engine::TweenScale(transform(), _initialScale, _contexts->config().view().ScaleBounceDuration())
                .SetEase(engine::Ease::InOutSine);
    } else {
        transform().localScale(_initialScale);
    }
}
