/*
 * Shows the coin balance and follows it through a listener entity of its own, which also carries
 * the target position for flying coins while the view is enabled. A balance change either sets the
 * text at once or starts a tween whose values pass through Step, which updates the number and pops
 * the icon. The number on show is the shared state: each count-up starts from it. Visible fades
 * the optional group in and out around the count.
 */
#include "gameplay/currency/CurrencyUiView.hpp"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "ui/elements/UiLabel.hpp"

void CurrencyUiView::Awake() {
    GameContext& game = _contexts.game();
    _gameEntity = game.CreateEntity();
    _gameEntity->AddAnyCurrencyListener(this);
    // Without a balance the current value stays empty, and the first one to arrive is then shown
    // without a count-up.
    if (game.hasCurrency()) {
        Show(game.currency().Value);
    }
    if (FadeGroup != nullptr) {
        FadeGroup->alpha(0.0f);
    }
}

void CurrencyUiView::OnEnable() {
    // The entity may already have been destroyed through its context, so it is checked before use
    // here, in OnDisable and in OnDestroy.
    if (_gameEntity != nullptr && _gameEntity->isEnabled() && !_gameEntity->hasTargetFlyingParticles()) {
        _gameEntity->AddTargetFlyingParticles([this] { return GetPosition(); });
    }
}

void CurrencyUiView::OnDisable() {
    if (_gameEntity != nullptr && _gameEntity->isEnabled() && _gameEntity->hasTargetFlyingParticles()) {
        _gameEntity->RemoveTargetFlyingParticles();
    }
}

void CurrencyUiView::OnDestroy() {
    // The count-up's callbacks use this view, so the tweens are stopped before anything else goes.
    _tween.Kill();
    _scaleSequence.Kill();
    _fadeTween.Kill();
    if (_gameEntity != nullptr && _gameEntity->isEnabled()) {
        _gameEntity->Destroy();
    }
    _gameEntity = nullptr;
}

glm::vec2 CurrencyUiView::GetPosition() {
    // Without an icon the last known position is returned, which is the origin if there never was
    // one.
    if (Icon != nullptr) {
        _position = glm::vec2(Icon->position());
    }
    return _position;
}

void CurrencyUiView::Show(int value) {
    _currentValue = value;
    if (MoneyText != nullptr) {
        MoneyText->Text(std::to_string(value));
    }
}

void CurrencyUiView::OnAnyCurrency(GameEntity* /*entity*/, int32_t value) {
    const bool flying = _contexts.game().GetGroup(GameMatcher::StartFlyingParticles()).count() > 0;
    if (!gameObject().activeInHierarchy() || !_currentValue || !flying) {
        _tween.Kill();
        Show(value);
        return;
    }
    // Stopping the old count leaves the number it had reached, and the new count goes on from
    // there, so a second change midway causes no jump.
    _tween.Kill();
    const IViewConfig& config = _contexts.config().view();
    float duration = config.FlyingMoneyDuration();
    // A gain of a single coin, such as 41 to 42, gets a count shorter by two delays.
    if (value - *_currentValue == 1) {
        duration -= 2.0f * config.FlyingMoneyDelay();
    }
    Visible(true);
    _tween = engine::TweenManager::Default()
                 .Value(static_cast<float>(*_currentValue), static_cast<float>(value), duration,
                        [this](float x) { Step(x); })
                 .OnComplete([this] { Visible(false); })
                 .SetLink(gameObject());
}

void CurrencyUiView::Step(float x) {
    // The tween reports fractions, so many calls fall on the same whole number and return early.
    // Counting from 10 to 12, 10.7 changes nothing and 11.2 shows 11 and pops the icon; a falling
    // count changes the text without a pop.
    const int n = static_cast<int>(std::trunc(x));
    if (_currentValue && n == *_currentValue) {
        return;
    }
    if (_currentValue && n > *_currentValue && Icon != nullptr) {
        _scaleSequence.Kill();
        _scaleSequence = engine::TweenManager::Default().Sequence();
        _scaleSequence.Append(engine::TweenScale(*Icon, 1.1f, 0.2f))
            .Append(engine::TweenScale(*Icon, 1.0f, 0.1f));
    }
    Show(n);
}

void CurrencyUiView::Visible(bool value) {
    // A repeated call must not restart a fade that is already waiting or running.
    if (_visible == value) {
        return;
    }
    _visible = value;
    if (FadeGroup == nullptr) {
        return;
    }
    _fadeTween.Kill();
    const IViewConfig& config = _contexts.config().view();
    engine::CanvasGroup* group = FadeGroup;
    // Fading in ends two delays before the full duration: with a duration of 1.0 and a delay of
    // 0.1 it waits 0.5 and is done at 0.8. Short durations could make the wait negative, so it is
    // held at zero below. Fading out waits half a second, leaving the final balance readable.
    const float delay = value ? config.FlyingMoneyDuration() - 2.0f * config.FlyingMoneyDelay() - 0.3f : 0.5f;
    _fadeTween = engine::TweenManager::Default()
                     .To<float>([group] { return group->alpha(); }, [group](float a) { group->alpha(a); },
                                value ? 1.0f : 0.0f, 0.3f)
                     .SetDelay(delay > 0.0f ? delay : 0.0f)
                     .SetLink(group->gameObject());
}
