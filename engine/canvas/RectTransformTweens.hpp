#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/RectTransform.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

// Tweens of a rect transform's placement, from its value when the tween starts. Each has the rect transform
// as its target and dies, silently, with it. Colours and alphas of images, labels and canvas groups tween
// through TweenColor and TweenFade; scale and rotation through the transform tweens.

TweenHandle TweenAnchoredPosition(RectTransform& rect, const glm::vec2& to, float duration,
                                  TweenManager& manager = TweenManager::Default());
TweenHandle TweenAnchoredPositionX(RectTransform& rect, float to, float duration,
                                   TweenManager& manager = TweenManager::Default());
TweenHandle TweenAnchoredPositionY(RectTransform& rect, float to, float duration,
                                   TweenManager& manager = TweenManager::Default());
TweenHandle TweenAnchorMin(RectTransform& rect, const glm::vec2& to, float duration,
                           TweenManager& manager = TweenManager::Default());
TweenHandle TweenAnchorMax(RectTransform& rect, const glm::vec2& to, float duration,
                           TweenManager& manager = TweenManager::Default());
TweenHandle TweenSizeDelta(RectTransform& rect, const glm::vec2& to, float duration,
                           TweenManager& manager = TweenManager::Default());
TweenHandle TweenPivot(RectTransform& rect, const glm::vec2& to, float duration,
                       TweenManager& manager = TweenManager::Default());

}  // namespace engine
