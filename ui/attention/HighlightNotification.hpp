#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/RectTransform.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "ui/attention/UiAnimation.hpp"

// A notification bubble that hops and wiggles, 1.2 seconds a loop without a pause.
class HighlightNotification : public UiAnimation {
public:
    engine::RectTransform* _notificationBubble = nullptr;

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    engine::SequenceHandle _sequence;
    glm::vec2 _startPos{0.0f};
};
