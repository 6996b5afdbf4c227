/*
 * Declares functions that create an animation of a Transform's position, rotation or scale,
 * including punches, shakes and paths, and return the TweenHandle that controls it. The manager
 * comes last and defaults to TweenManager::Default(), evaluated anew on each call that leaves it
 * out. Loops, ease, delay and callbacks are chained on the returned handle; delay, relative and
 * From count only until the tween starts, so they belong right after the call. A tween holds a
 * single target and a single link, so SetTarget or SetLink on the handle replaces the one set
 * here.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/PathType.hpp"
#include "engine/tween/RotateMode.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

// The functions take the transform by reference, so a forward declaration is enough for this
// header.
class Transform;

// Tweens of a Transform. Each one has the transform as its target (TweenManager::KillTweensOf) and is
// linked to the transform's scene object, so it dies, silently, with that object. Moves, rotations and
// scales run from wherever the transform is when the tween starts. Euler angles are in degrees, in the
// convention of engine::Rotation.

TweenHandle TweenMove(Transform& transform, const glm::vec3& to, float duration,
                      TweenManager& manager = TweenManager::Default());
// Tweens on separate axes of one transform carry the same target, so a kill by that target matches
// all of them.
TweenHandle TweenMoveX(Transform& transform, float to, float duration,
                       TweenManager& manager = TweenManager::Default());
TweenHandle TweenMoveY(Transform& transform, float to, float duration,
                       TweenManager& manager = TweenManager::Default());
// A 2 second move with SetLoops(4, LoopType::Yoyo) lasts 8 seconds and finishes at normalized time
// 0, because its last loop has index 3 and odd loops run backward. With 3 loops it finishes at
// time 1.
TweenHandle TweenMoveZ(Transform& transform, float to, float duration,
                       TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalMove(Transform& transform, const glm::vec3& to, float duration,
                           TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalMoveX(Transform& transform, float to, float duration,
                            TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalMoveY(Transform& transform, float to, float duration,
                            TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalMoveZ(Transform& transform, float to, float duration,
                            TweenManager& manager = TweenManager::Default());

// The mode stands before the manager, so a caller with its own manager must spell out the mode
// too. A glm::vec3 picks this overload, as glm::quat converts from one only explicitly.
TweenHandle TweenRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest,
                        TweenManager& manager = TweenManager::Default());
TweenHandle TweenRotate(Transform& transform, const glm::quat& to, float duration,
                        TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest,
                             TweenManager& manager = TweenManager::Default());
TweenHandle TweenLocalRotate(Transform& transform, const glm::quat& to, float duration,
                             TweenManager& manager = TweenManager::Default());

// Local scale.
TweenHandle TweenScale(Transform& transform, const glm::vec3& to, float duration,
                       TweenManager& manager = TweenManager::Default());
// A float does not convert implicitly to glm::vec3, so a single factor needs this overload.
TweenHandle TweenScale(Transform& transform, float to, float duration,
                       TweenManager& manager = TweenManager::Default());

// Punches and shakes act on the local values; rotation ones on Euler offsets from the start rotation.
TweenHandle TweenPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, TweenManager& manager = TweenManager::Default());
TweenHandle TweenPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, TweenManager& manager = TweenManager::Default());
TweenHandle TweenPunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                               int vibrato = 10, float elasticity = 1.0f,
                               TweenManager& manager = TweenManager::Default());
// The duration comes before the strength here, the reverse of the punches.
TweenHandle TweenShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               TweenManager& manager = TweenManager::Default());
TweenHandle TweenShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true,
                            TweenManager& manager = TweenManager::Default());
TweenHandle TweenShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                               TweenManager& manager = TweenManager::Default());

// Along a path from the current position through `points` (see PathTween).
TweenHandle TweenPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                      PathType type = PathType::Linear, int resolution = 10,
                      TweenManager& manager = TweenManager::Default());
// The points are taken by value, so a caller done with its list can std::move it in and avoid a
// copy.
TweenHandle TweenLocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                           PathType type = PathType::Linear, int resolution = 10,
                           TweenManager& manager = TweenManager::Default());

}  // namespace engine
