#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/RectTransform.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "ui/attention/UiAnimation.hpp"

class Contexts;

// A stripe that sweeps across the widget, once every glint delay plus glint duration.
class HighlightGlint : public UiAnimation {
public:
    explicit HighlightGlint(Contexts& contexts) : _contexts(&contexts) {}

    engine::RectTransform* _glintStripe = nullptr;
    glm::vec2 _startAnchor{0.0f, 1.0f};
    glm::vec2 _endAnchor{1.0f, 0.0f};

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Contexts* _contexts;
    engine::SequenceHandle _sequence;
};
