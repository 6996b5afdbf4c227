/*
 * Builds the tweens for a marble's wiggle, deceleration, fall, sinking and undo flight, and turns
 * the ball as it rolls. Nothing is stored here: each tween is returned as a handle for the caller
 * to keep and kill, and results come back through the callbacks passed in. Spin is the exception
 * and acts at once, so it has to be called every frame.
 */
#include "gameplay/marbles/MarbleAnimations.hpp"

#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/Space.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/marbles/MarbleShadow.hpp"

namespace {

constexpr float WiggleDuration = 0.2f;
constexpr float WiggleStrength = 0.03f;
constexpr int WiggleVibrato = 30;
constexpr float WiggleRandomness = 90.0f;

constexpr float FallIntoGoalDuration = 0.2f;

constexpr float SinkRadius = 0.05f;
constexpr float SinkPunch = -0.03f;
constexpr float SinkPunchDuration = 0.2f;
constexpr int SinkPunchVibrato = 10;

constexpr float UndoLiftDuration = 0.3f;
constexpr float UndoLiftZ = -1.0f;
constexpr float UndoSecondsPerUnit = 0.3f;

}  // namespace

engine::TweenHandle MarbleAnimations::Wiggle(engine::Transform& marble) {
    return engine::TweenShakePosition(marble, WiggleDuration, glm::vec3(WiggleStrength), WiggleVibrato,
                                      WiggleRandomness, true);
}

// Moves nothing itself: the eased values go to onDistance, and the marble only ties the tween to
// its game object. OutExpo drops most of the speed early and creeps towards the end.
engine::TweenHandle MarbleAnimations::Decelerate(engine::Transform& marble, float from, float to,
                                                 float duration, std::function<void(float)> onDistance) {
    return engine::TweenManager::Default()
        .Value(from, to, duration, std::move(onDistance))
        .SetEase(engine::Ease::OutExpo)
        .SetLink(marble.gameObject());
}

// Keeps the marble's own z, so only the sinking that follows changes its depth.
engine::TweenHandle MarbleAnimations::FallIntoGoal(engine::Transform& marble, const glm::vec3& goal,
                                                   std::function<void()> onArrived) {
    return engine::TweenMove(marble, glm::vec3(goal.x, goal.y, marble.position().z), FallIntoGoalDuration)
        .OnComplete(std::move(onArrived));
}

engine::SequenceHandle MarbleAnimations::SinkInGoal(engine::Transform& marble, float angularSpeed,
                                                    float duration, std::function<void()> onSunk,
                                                    engine::SpriteRenderer* shadow) {
    // The marble sinks by its own size: at a scale of 0.5 it ends 0.5 deeper in z.
    const float zDistance = marble.localScale().x;
    const glm::vec3 startPosition = marble.position();
    engine::TweenManager& tweens = engine::TweenManager::Default();
    engine::TweenHandle spiral =
        tweens
            .Value(0.0f, 1.0f, duration,
                   [&marble, startPosition, angularSpeed, zDistance](float t) {
                       // Each frame is computed from the fixed start position, so errors do not
                       // add up. The offset shrinks from 0.05 at t = 0 to nothing at t = 1 while
                       // it turns, which draws a spiral ending exactly below the start.
                       const glm::quat turn =
                           engine::Rotation::AngleAxis(angularSpeed * t, glm::vec3(0, 0, 1));
                       marble.position(startPosition + turn * glm::vec3(1, 0, 0) * ((t - 1.0f) * SinkRadius) +
                                       glm::vec3(0, 0, 1) * (zDistance * t));
                   })
            .SetEase(engine::Ease::Linear)
            .SetLink(marble.gameObject());
    engine::TweenHandle punch = engine::TweenPunchPosition(marble, glm::vec3(0.0f, 0.0f, SinkPunch),
                                                           SinkPunchDuration, SinkPunchVibrato, 1.0f);
    engine::SequenceHandle sink = tweens.Sequence();
    // The punch follows the spiral, so onSunk comes 0.2 s after it: a spiral of 0.35 s gives 0.55
    // s in total.
    sink.Append(spiral).Append(punch);
    if (shadow != nullptr) {
        // A ball down in a hole casts no shadow on the board; undo brings the shadow back as it lands.
        sink.Insert(0.0f, engine::TweenFade(*shadow, 0.0f, duration));
    }
    sink.SetLink(marble.gameObject());
    sink.OnComplete(std::move(onSunk));
    return sink;
}

// Runs in order: wait, lift, travel, land. With a delay of 0.05 s and a distance of 2 the flight
// takes 0.05 + 0.3 + 0.6 + 0.3 = 1.25 s.
engine::SequenceHandle MarbleAnimations::Undo(engine::Transform& marble, const UndoFlight& flight,
                                              std::function<void()> onLanded) {
    engine::SequenceHandle sequence = engine::TweenManager::Default().Sequence();
    sequence.AppendInterval(flight.startDelay);
    if (flight.ball != nullptr) {
        sequence.Append(engine::TweenMoveZ(*flight.ball, UndoLiftZ, UndoLiftDuration));
    } else {
        // Without a ball an equal pause keeps the timing and gives the shadow tweens a step to run
        // beside.
        sequence.AppendInterval(UndoLiftDuration);
    }
    if (flight.shadow != nullptr) {
        sequence.Join(engine::TweenFade(*flight.shadow, MarbleShadow::LiftedAlpha, UndoLiftDuration));
        sequence.Join(engine::TweenLocalMove(
            flight.shadow->transform(), flight.shadowHome + MarbleShadow::LiftedOffset, UndoLiftDuration));
    }
    sequence.Append(engine::TweenMove(marble, flight.landing, flight.distance * UndoSecondsPerUnit));
    if (flight.ball != nullptr) {
        // The lift went to a world z, but the landing aims at local 0, the ball's place within the
        // marble, which has meanwhile travelled.
        sequence.Append(
            engine::TweenLocalMoveZ(*flight.ball, 0.0f, UndoLiftDuration).SetEase(engine::Ease::OutBounce));
    } else {
        sequence.AppendInterval(UndoLiftDuration);
    }
    if (flight.shadow != nullptr) {
        // Also restores a shadow that sinking had faded out.
        sequence.Join(engine::TweenFade(*flight.shadow, MarbleShadow::Alpha, UndoLiftDuration));
        sequence.Join(engine::TweenLocalMove(flight.shadow->transform(), flight.shadowHome, UndoLiftDuration)
                          .SetEase(engine::Ease::OutBounce));
    }
    sequence.SetLink(marble.gameObject());
    sequence.OnComplete(std::move(onLanded));
    return sequence;
}

void MarbleAnimations::Spin(engine::Transform& ball, const glm::vec3& moved, float degreesPerUnit) {
    // The cross product lies in the board plane at right angles to the movement, and its length is
    // the distance moved within that plane; movement in z adds nothing. At 286.5 degrees per unit,
    // 0.1 units turn the ball by 28.65 degrees.
    const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), moved);
    const float rolled = glm::length(axis);
    // A resting marble has no axis, and normalising it would divide by zero.
    if (rolled > 0.0f) {
        ball.Rotate(axis / rolled, rolled * degreesPerUnit, engine::Space::World);
    }
}
