/*
 * Makes tweens that drive a transform's position, rotation and scale. Each function hands the
 * manager a getter and a setter that refer to the transform, and the resulting tween passes
 * through Bind before its handle is returned. Single coordinates go through AxisTween, and
 * rotation punches and shakes through RotationOffsetSetter. The manager creates the tweens, so
 * these functions only choose what is read, what is written and in which space.
 */
#include "engine/tween/TransformTweens.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {
namespace {

// The getters and setters hold a plain reference to the transform and do not keep it alive. The
// link to its game object is what ties the tween to the transform's lifetime, so a new tween
// function here must also go through this.
TweenHandle Bind(TweenHandle tween, Transform& transform) {
    tween.SetTarget(&transform).SetLink(transform.gameObject());
    return tween;
}

// One coordinate of a vector property, read and written through the whole vector.
template <class Get, class Set>
TweenHandle AxisTween(Transform& transform, int axis, float to, float duration, TweenManager& manager,
                      Get get, Set set) {
    return Bind(manager.To<float>([&transform, axis, get] { return get(transform)[axis]; },
                                  [&transform, axis, get, set](float value) {
                                      // The vector is read again on each write, so the other two
                                      // coordinates keep their present values and tweens on
                                      // different axes can run together. At (1, 2, 3), writing 5
                                      // to axis 1 gives (1, 5, 3).
                                      glm::vec3 v = get(transform);
                                      v[axis] = value;
                                      set(transform, v);
                                  },
                                  to, duration),
                transform);
}

// These capture nothing and take the transform as an argument, so AxisTween can copy them into
// both of its lambdas.
constexpr auto kGetWorld = [](const Transform& t) { return t.position(); };
constexpr auto kSetWorld = [](Transform& t, const glm::vec3& v) { t.position(v); };
constexpr auto kGetLocal = [](const Transform& t) { return t.localPosition(); };
constexpr auto kSetLocal = [](Transform& t, const glm::vec3& v) { t.localPosition(v); };

// Rotation offsets in Euler degrees applied to the local rotation the transform had when the tween
// started; the offset tween itself runs around zero.
std::function<void(glm::vec3)> RotationOffsetSetter(Transform& transform) {
    // A std::function can be copied, and all copies must work from the same starting rotation, so
    // it lives in shared storage.
    auto start = std::make_shared<std::optional<glm::quat>>();
    return [&transform, start](glm::vec3 offset) {
        // Taken at the first write, not when the tween is made, so rotations applied in between
        // are respected. It is never taken again, which keeps repeated loops from drifting.
        if (!start->has_value()) {
            *start = transform.localRotation();
        }
        // Each write starts from the stored rotation instead of adding to the current one, so a
        // zero offset restores it. Multiplying on the right turns the transform about its own
        // axes.
        transform.localRotation(**start * Rotation::Euler(offset));
    };
}

}  // namespace

// The target is in world space and the world position is written at each step, so movement of a
// parent does not shift the destination.
TweenHandle TweenMove(Transform& transform, const glm::vec3& to, float duration, TweenManager& manager) {
    return Bind(manager.To<glm::vec3>([&transform] { return transform.position(); },
                                      [&transform](glm::vec3 v) { transform.position(v); }, to, duration),
                transform);
}

// Holds the other two world coordinates. Under a rotated parent this can change more than one
// local coordinate.
TweenHandle TweenMoveX(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 0, to, duration, manager, kGetWorld, kSetWorld);
}

TweenHandle TweenMoveY(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 1, to, duration, manager, kGetWorld, kSetWorld);
}

TweenHandle TweenMoveZ(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 2, to, duration, manager, kGetWorld, kSetWorld);
}

// The target is relative to the parent, so the transform is carried along if the parent moves
// meanwhile.
TweenHandle TweenLocalMove(Transform& transform, const glm::vec3& to, float duration, TweenManager& manager) {
    return Bind(
        manager.To<glm::vec3>([&transform] { return transform.localPosition(); },
                              [&transform](glm::vec3 v) { transform.localPosition(v); }, to, duration),
        transform);
}

// Changes one coordinate along the parent's x axis and leaves the other local coordinates as they
// are.
TweenHandle TweenLocalMoveX(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 0, to, duration, manager, kGetLocal, kSetLocal);
}

TweenHandle TweenLocalMoveY(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 1, to, duration, manager, kGetLocal, kSetLocal);
}

TweenHandle TweenLocalMoveZ(Transform& transform, float to, float duration, TweenManager& manager) {
    return AxisTween(transform, 2, to, duration, manager, kGetLocal, kSetLocal);
}

TweenHandle TweenRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode,
                        TweenManager& manager) {
    // A quaternion holds an orientation, not a number of turns: 450 degrees becomes the same
    // target as 90. Euler mode interpolates the angles themselves, so from 0 it passes through all
    // 450.
    if (mode == RotateMode::Shortest) {
        return TweenRotate(transform, Rotation::Euler(eulerDegrees), duration, manager);
    }
    return Bind(manager.To<glm::vec3>([&transform] { return transform.eulerAngles(); },
                                      [&transform](glm::vec3 v) { transform.eulerAngles(v); }, eulerDegrees,
                                      duration),
                transform);
}

// Both the start and the target are world rotations; use the local variant for a target relative
// to the parent.
TweenHandle TweenRotate(Transform& transform, const glm::quat& to, float duration, TweenManager& manager) {
    return Bind(manager.To<glm::quat>([&transform] { return transform.rotation(); },
                                      [&transform](glm::quat q) { transform.rotation(q); }, to, duration),
                transform);
}

TweenHandle TweenLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                             RotateMode mode, TweenManager& manager) {
    // The conversion to a quaternion drops whole turns here too, so a target of 360 degrees on one
    // axis is the same as no rotation.
    if (mode == RotateMode::Shortest) {
        return TweenLocalRotate(transform, Rotation::Euler(eulerDegrees), duration, manager);
    }
    return Bind(manager.To<glm::vec3>([&transform] { return transform.localEulerAngles(); },
                                      [&transform](glm::vec3 v) { transform.localEulerAngles(v); },
                                      eulerDegrees, duration),
                transform);
}

TweenHandle TweenLocalRotate(Transform& transform, const glm::quat& to, float duration,
                             TweenManager& manager) {
    return Bind(
        manager.To<glm::quat>([&transform] { return transform.localRotation(); },
                              [&transform](glm::quat q) { transform.localRotation(q); }, to, duration),
        transform);
}

TweenHandle TweenScale(Transform& transform, const glm::vec3& to, float duration, TweenManager& manager) {
    return Bind(manager.To<glm::vec3>([&transform] { return transform.localScale(); },
                                      [&transform](glm::vec3 v) { transform.localScale(v); }, to, duration),
                transform);
}

// Each component travels from its own start to the shared target, so a scale that begins uneven
// becomes uniform only at the end.
TweenHandle TweenScale(Transform& transform, float to, float duration, TweenManager& manager) {
    return TweenScale(transform, glm::vec3(to), duration, manager);
}

// Works on the local position, so the punch is measured along the parent's axes. The setter writes
// start plus offset, so two punches on one transform do not add up: the later write wins. With
// vibrato 10, duration 0.5 and elasticity 1 there are five swings, to 1, -0.75, 0.5, -0.25 and 0
// times the punch.
TweenHandle TweenPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity, TweenManager& manager) {
    return Bind(manager.Punch<glm::vec3>([&transform] { return transform.localPosition(); },
                                         [&transform](glm::vec3 v) { transform.localPosition(v); }, punch,
                                         duration, vibrato, elasticity),
                transform);
}

// The punch is added to the scale, not multiplied with it: a scale of 2 punched by 0.5 swings out
// to 2.5.
TweenHandle TweenPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity, TweenManager& manager) {
    return Bind(manager.Punch<glm::vec3>([&transform] { return transform.localScale(); },
                                         [&transform](glm::vec3 v) { transform.localScale(v); }, punch,
                                         duration, vibrato, elasticity),
                transform);
}

TweenHandle TweenPunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                               int vibrato, float elasticity, TweenManager& manager) {
    // The getter reports zero so that the tween produces pure offsets, which the setter applies to
    // the stored rotation. A punch of 30 degrees at weight 0.5 turns the transform by 15.
    return Bind(manager.Punch<glm::vec3>([] { return glm::vec3(0.0f); }, RotationOffsetSetter(transform),
                                         punchDegrees, duration, vibrato, elasticity),
                transform);
}

// Strength scales each component separately, so a zero component keeps that axis still. With
// randomness 0 the jolts have no tilt out of the xy plane, and z does not move whatever its
// strength.
TweenHandle TweenShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut, TweenManager& manager) {
    return Bind(manager.Shake<glm::vec3>([&transform] { return transform.localPosition(); },
                                         [&transform](glm::vec3 v) { transform.localPosition(v); }, duration,
                                         strength, vibrato, randomness, fadeOut),
                transform);
}

// The components of a jolt differ even when the strength is equal on all axes, so proportions
// change during the shake and return at the end.
TweenHandle TweenShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                            float randomness, bool fadeOut, TweenManager& manager) {
    return Bind(manager.Shake<glm::vec3>([&transform] { return transform.localScale(); },
                                         [&transform](glm::vec3 v) { transform.localScale(v); }, duration,
                                         strength, vibrato, randomness, fadeOut),
                transform);
}

TweenHandle TweenShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                               int vibrato, float randomness, bool fadeOut, TweenManager& manager) {
    // As with the punch, the tween runs around zero; strength limits each Euler angle of the
    // offset in degrees.
    return Bind(manager.Shake<glm::vec3>([] { return glm::vec3(0.0f); }, RotationOffsetSetter(transform),
                                         duration, strengthDegrees, vibrato, randomness, fadeOut),
                transform);
}

// Points are in world space. The current position is put in front of them when the tween starts,
// so a single point gives a straight move and an empty list leaves the transform where it is.
TweenHandle TweenPath(Transform& transform, std::vector<glm::vec3> points, float duration, PathType type,
                      int resolution, TweenManager& manager) {
    return Bind(manager.Path([&transform] { return transform.position(); },
                             [&transform](glm::vec3 v) { transform.position(v); }, std::move(points),
                             duration, type, resolution),
                transform);
}

// Points are relative to the parent, so the whole path moves and turns with it.
TweenHandle TweenLocalPath(Transform& transform, std::vector<glm::vec3> points, float duration, PathType type,
                           int resolution, TweenManager& manager) {
    return Bind(manager.Path([&transform] { return transform.localPosition(); },
                             [&transform](glm::vec3 v) { transform.localPosition(v); }, std::move(points),
                             duration, type, resolution),
                transform);
}

}  // namespace engine
