#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/Color.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

// Something with a colour property: `Color color() const` and `void color(const Color&)`.
template <class T>
concept ColorProperty = requires(T& target, const Color& value) {
    { target.color() } -> std::convertible_to<Color>;
    target.color(value);
};

// Something with an alpha property of its own, such as a canvas group: `alpha()` and `alpha(float)`.
template <class T>
concept AlphaProperty = requires(T& target, float value) {
    { target.alpha() } -> std::convertible_to<float>;
    target.alpha(value);
};

TweenHandle TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                       float duration, TweenManager& manager = TweenManager::Default());
// Only the alpha channel; the other channels are read afresh on every step, so they stay free to change.
TweenHandle TweenFade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration, TweenManager& manager = TweenManager::Default());

// The object versions make the object the target and, when it has an AliveToken() (behaviours and
// scene objects), link the tween to it.
template <class T>
void BindTweenTo(TweenHandle& tween, T& target) {
    tween.SetTarget(&target);
    if constexpr (requires { target.AliveToken(); }) {
        tween.SetLink(target.AliveToken());
    }
}

template <ColorProperty T>
TweenHandle TweenColor(T& target, const Color& to, float duration,
                       TweenManager& manager = TweenManager::Default()) {
    TweenHandle tween = TweenColor([&target] { return Color(target.color()); },
                                   [&target](Color value) { target.color(value); }, to, duration, manager);
    BindTweenTo(tween, target);
    return tween;
}

template <class T>
requires AlphaProperty<T> || ColorProperty<T> TweenHandle
TweenFade(T& target, float alpha, float duration, TweenManager& manager = TweenManager::Default()) {
    TweenHandle tween;
    if constexpr (AlphaProperty<T>) {
        tween = manager.To<float>([&target] { return static_cast<float>(target.alpha()); },
                                  [&target](float value) { target.alpha(value); }, alpha, duration);
    } else {
        tween = TweenFade([&target] { return Color(target.color()); },
                          [&target](Color value) { target.color(value); }, alpha, duration, manager);
    }
    BindTweenTo(tween, target);
    return tween;
}

}  // namespace engine
