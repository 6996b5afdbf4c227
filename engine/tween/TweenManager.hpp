#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Easing.hpp"
#include "engine/tween/PathType.hpp"
#include "engine/tween/PunchTween.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/ShakeTween.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/ValueTween.hpp"

namespace engine {

class Tween;

// Makes, owns and advances tweens. The frame loop calls Update once per frame; tweens made before an
// update (also those made by its callbacks during the previous one) start advancing in it. Tweens
// touch their targets only inside Update and inside calls on their handles, all on the main thread.
//
// Value types for To: float, int, glm::vec2, glm::vec3, glm::vec4, glm::quat (shortest arc),
// engine::Color. Euler angles are a glm::vec3 and interpolate per angle.
class TweenManager {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The instance the application's frame loop drives.
    static TweenManager& Default();

    // Scaled tweens advance by scaledDelta, unscaled ones by unscaledDelta. Killed tweens are
    // destroyed at the end; a tween whose link expired is killed, silently, before it is touched.
    void Update(float scaledDelta, float unscaledDelta);

    // From the value the getter reports when the tween starts to endValue.
    template <class T>
    TweenHandle To(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
        return Adopt(
            std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration), true);
    }

    // A value from `from` to `to` handed to onValue on every update; it has no target of its own.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

    // See PunchTween; T is float, glm::vec2 or glm::vec3.
    template <class T>
    TweenHandle Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f) {
        return Adopt(std::make_unique<PunchTween<T>>(std::move(getter), std::move(setter), punch, duration,
                                                     vibrato, elasticity),
                     true);
    }

    // See ShakeTween; T is float, glm::vec2 or glm::vec3. Draws from random().
    template <class T>
    TweenHandle Shake(Getter<T> getter, Setter<T> setter, float duration, T strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true) {
        return Adopt(std::make_unique<ShakeTween<T>>(std::move(getter), std::move(setter), strength, duration,
                                                     vibrato, randomness, fadeOut, _random),
                     true);
    }

    // See PathTween.
    TweenHandle Path(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> points,
                     float duration, PathType type = PathType::Linear, int resolution = 10);

    // Calls back once `seconds` have passed; unscaled ones run while the time scale is 0.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

    // An empty sequence to fill through its handle.
    SequenceHandle Sequence();

    // Kills the live tweens whose target is `target` (see TweenHandle::SetTarget); returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Frees every tween without a callback and restores the defaults: a new manager, in place, for
    // another run in the same process. Not from inside Update.
    void Reset();
    // Top-level tweens not yet killed.
    int ActiveCount() const;

    // The ease of tweens made from now on that set none (sequences excepted: they stay Linear).
    const Easing& defaultEase() const { return _defaultEase; }
    void defaultEase(Easing ease) { _defaultEase = std::move(ease); }

    // The random source of shakes; seed it for reproducible runs.
    std::mt19937& random() { return _random; }
    void Seed(std::uint32_t seed) { _random.seed(seed); }

private:
    friend class SequenceHandle;

    TweenHandle Adopt(std::unique_ptr<Tween> tween, bool useDefaultEase);
    // Takes a not yet started top-level tween out of the manager's lists; null if it is not there.
    std::unique_ptr<Tween> Extract(const Tween& tween);
    template <class F>
    void ForEachLive(F&& action);
    void Sweep();

    std::vector<std::unique_ptr<Tween>> _tweens;  // advanced by the running update; may hold nulls
    std::vector<std::unique_ptr<Tween>> _added;   // made since the last update began
    std::vector<std::unique_ptr<Tween>> _dead;    // the sweep's scratch, empty between updates
    Easing _defaultEase{Ease::OutQuad};
    std::mt19937 _random;
    bool _updating = false;
};

}  // namespace engine
