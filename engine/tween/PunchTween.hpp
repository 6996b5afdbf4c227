#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

// Kicks a value towards start + punch and lets it swing back and forth around the start with
// shrinking amplitude, ending exactly on the start value. T is float, glm::vec2 or glm::vec3.
template <class T>
class PunchTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // vibrato: swings per second (at least one out and one back); elasticity in [0, 1]: how far the
    // swings go past the start, relative to the punch.
    PunchTween(Getter getter, Setter setter, T punch, float duration, int vibrato, float elasticity)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch) {
        const int swings = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
        const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
        _weights.resize(swings, 0.0f);
        _weights[0] = 1.0f;
        for (int i = 1; i + 1 < swings; ++i) {
            const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings - 1);
            _weights[i] = (i % 2 == 1 ? -bounce : 1.0f) * decay;
        }
    }

private:
    void Startup() override { _start = _getter(); }

    void Render(float t, int, MoveMode) override {
        const float progress = std::clamp(Eased(t), 0.0f, 1.0f);
        const int count = static_cast<int>(_weights.size());
        const float x = progress * static_cast<float>(count);
        const int i = std::min(count - 1, static_cast<int>(x));
        const float s = std::min(1.0f, x - static_cast<float>(i));
        const float from = i == 0 ? 0.0f : _weights[i - 1];
        const float smooth = (1.0f - std::cos(std::numbers::pi_v<float> * s)) * 0.5f;
        const float weight = from + (_weights[i] - from) * smooth;
        _setter(_start + _punch * weight);
    }

    Getter _getter;
    Setter _setter;
    T _punch;
    T _start{};
    std::vector<float> _weights;  // the swing targets as multiples of the punch; the last is 0
};

}  // namespace engine
