#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.hpp"

namespace engine {

// Jolts a value around its start through random offsets within `strength`, ending exactly on the
// start value. T is float, glm::vec2 or glm::vec3. The offsets are drawn when the tween is made, from
// the random source given (the manager's), so a seeded source replays the same shake.
template <class T>
class ShakeTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // vibrato: jolts per second (at least two); randomness in [0, 180] degrees: how far each jolt
    // turns away from the exact opposite of the previous one; fadeOut: jolts shrink towards the end.
    ShakeTween(Getter getter, Setter setter, T strength, float duration, int vibrato, float randomness,
               bool fadeOut, std::mt19937& random)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)) {
        const int jolts = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
        const float spread = std::clamp(randomness, 0.0f, 180.0f);
        std::uniform_real_distribution<float> turn(-spread, spread);
        float heading = std::uniform_real_distribution<float>(0.0f, 360.0f)(random);
        _offsets.resize(jolts, T{});
        for (int i = 0; i + 1 < jolts; ++i) {
            const float amplitude =
                fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts - 1) : 1.0f;
            _offsets[i] =
                strength * Direction(glm::radians(heading), glm::radians(turn(random) * 0.5f)) * amplitude;
            heading += 180.0f + turn(random);
        }
    }

private:
    // A unit direction: in the xy plane for vectors, tipped out of it by `tilt` for 3D values.
    static T Direction(float heading, float tilt) {
        if constexpr (std::is_same_v<T, float>) {
            return std::cos(heading);
        } else if constexpr (std::is_same_v<T, glm::vec2>) {
            return {std::cos(heading), std::sin(heading)};
        } else {
            static_assert(std::is_same_v<T, glm::vec3>, "shake drives float, glm::vec2 or glm::vec3");
            return {std::cos(heading) * std::cos(tilt), std::sin(heading) * std::cos(tilt), std::sin(tilt)};
        }
    }

    void Startup() override { _start = _getter(); }

    void Render(float t, int, MoveMode) override {
        const float progress = std::clamp(Eased(t), 0.0f, 1.0f);
        const int count = static_cast<int>(_offsets.size());
        const float x = progress * static_cast<float>(count);
        const int i = std::min(count - 1, static_cast<int>(x));
        const float s = std::min(1.0f, x - static_cast<float>(i));
        const T from = i == 0 ? T{} : _offsets[i - 1];
        _setter(_start + from * (1.0f - s) + _offsets[i] * s);
    }

    Getter _getter;
    Setter _setter;
    T _start{};
    std::vector<T> _offsets;  // the jolt targets relative to the start; the last is zero
};

}  // namespace engine
