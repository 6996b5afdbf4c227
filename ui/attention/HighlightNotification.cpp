/*
 * Plays a looping hop and wiggle on a bubble around the position it had at Awake. Starting shows
 * the bubble, restores its rest pose and builds the sequence; stopping kills it and hides the
 * bubble wherever it is, which is harmless because the next start resets the pose.
 */
#include "ui/attention/HighlightNotification.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"

void HighlightNotification::Awake() {
    if (_notificationBubble != nullptr) {
        // Taken once, before any hop, so restarts can't make the bubble drift upwards.
        _startPos = _notificationBubble->anchoredPosition();
    }
}

void HighlightNotification::StartAnimation() {
    if (_notificationBubble == nullptr) {
        return;
    }
    engine::RectTransform& bubble = *_notificationBubble;
    bubble.gameObject().SetActive(true);
    bubble.anchoredPosition(_startPos);
    // glm's quaternion constructor takes w first, so this is no rotation.
    bubble.transform().localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _sequence.Kill();

    const auto wiggle = [&bubble](float degrees, float seconds) {
        return engine::TweenLocalRotate(bubble.transform(), glm::vec3(0.0f, 0.0f, degrees), seconds);
    };
    _sequence = engine::TweenManager::Default().Sequence();
    // Rises 30 units, swings to 10, -10, 10 and back to 0 degrees, then drops. The last values
    // equal the first, so the restart doesn't jump.
    _sequence.Append(engine::TweenAnchoredPositionY(bubble, _startPos.y + 30.0f, 0.3f))
        .Append(wiggle(10.0f, 0.1f))
        .Append(wiggle(-10.0f, 0.2f))
        .Append(wiggle(10.0f, 0.2f))
        .Append(wiggle(0.0f, 0.1f))
        .Append(engine::TweenAnchoredPositionY(bubble, _startPos.y, 0.3f));
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetLink(bubble.gameObject());
}

void HighlightNotification::StopAnimation() {
    _sequence.Kill();
    if (_notificationBubble != nullptr) {
        _notificationBubble->gameObject().SetActive(false);
    }
}
