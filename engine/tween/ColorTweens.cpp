/*
 * Builds colour and alpha tweens on a TweenManager from a getter and a setter, so that the value's
 * owner need not be known here.
 */
#include "engine/tween/ColorTweens.hpp"

#include <utility>

namespace engine {

TweenHandle TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                       float duration, TweenManager& manager) {
    return manager.To<Color>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle TweenFade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration, TweenManager& manager) {
    // Both closures hold their own copy of getter: one reads the alpha, the other the colour to
    // write it into.
    return manager.To<float>([getter] { return getter().a; },
                             [getter, setter](float value) {
                                 Color color = getter();
                                 color.a = value;
                                 setter(color);
                             },
                             alpha, duration);
}

}  // namespace engine
