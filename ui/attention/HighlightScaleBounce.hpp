#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.hpp"
#include "ui/attention/UiAnimation.hpp"

class Contexts;

// A gentle scale pulse; stopping eases back to the initial scale while the object is visible and snaps
// back while it is not.
class HighlightScaleBounce : public UiAnimation {
public:
    explicit HighlightScaleBounce(Contexts& contexts) : _contexts(&contexts) {}

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    glm::vec3 _initialScale{1.0f};
    engine::TweenHandle _tween;
    Contexts* _contexts;
};
