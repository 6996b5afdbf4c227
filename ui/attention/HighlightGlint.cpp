/*
 * Runs the stripe's endless sweep as one looping tween sequence. Starting rewinds the stripe and
 * builds the sequence anew; stopping kills it and hides the stripe. Without a stripe, starting
 * does nothing.
 */
#include "ui/attention/HighlightGlint.hpp"

#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"

void HighlightGlint::StartAnimation() {
    if (_glintStripe == nullptr) {
        return;
    }
    _glintStripe->gameObject().SetActive(true);
    // Kills an earlier run before the rewind, so that two sequences never move the stripe at once.
    _sequence.Kill();
    _glintStripe->anchorMax(_startAnchor);
    _glintStripe->anchorMin(_startAnchor);
    const float width = _glintStripe->sizeDelta().x;
    _glintStripe->anchoredPosition({-width, 0.0f});

    const IViewConfig& view = _contexts->config().view();
    const float duration = view.GlintDuration();
    _sequence = engine::TweenManager::Default().Sequence();
    // The wait is part of the loop, so it returns before every sweep. Anchors and offset move
    // together, from -width to +width.
    _sequence.AppendInterval(view.GlintDelay())
        .Append(engine::TweenAnchorMin(*_glintStripe, _endAnchor, duration).SetEase(engine::Ease::Linear))
        .Join(engine::TweenAnchorMax(*_glintStripe, _endAnchor, duration).SetEase(engine::Ease::Linear))
        .Join(engine::TweenAnchoredPositionX(*_glintStripe, width, duration).SetEase(engine::Ease::Linear));
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetLink(_glintStripe->gameObject());
}

void HighlightGlint::StopAnimation() {
    _sequence.Kill();
    if (_glintStripe != nullptr) {
        _glintStripe->gameObject().SetActive(false);
    }
}
