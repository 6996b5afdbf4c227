#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// How a marble moves when the rules are done with it: the shake of a swipe that fits nothing, the
// deceleration after a strike, the fall into a goal, the sinking, the undo flight and the spin. Every
// tween is linked to the marble's object, so that a level torn down takes its animations along.
struct MarbleAnimations {
    // A short shake in place.
    static engine::TweenHandle Wiggle(engine::Transform& marble);
    // The distance along the connection from from to to over duration, easing out sharply; each update
    // is written through onDistance.
    static engine::TweenHandle Decelerate(engine::Transform& marble, float from, float to, float duration,
                                          std::function<void(float)> onDistance);
    // A knocked-off marble pulled over the goal's centre, keeping its depth.
    static engine::TweenHandle FallIntoGoal(engine::Transform& marble, const glm::vec3& goal,
                                            std::function<void()> onArrived);
    // Spirals in from a small radius while it sinks by its own size into the board, then a small punch.
    // angularSpeed in degrees per second of the spiral, either sign; duration of the spiral in seconds.
    // The shadow, when given, fades out during the spiral.
    static engine::SequenceHandle SinkInGoal(engine::Transform& marble, float angularSpeed, float duration,
                                             std::function<void()> onSunk,
                                             engine::SpriteRenderer* shadow = nullptr);

    // The undo flight back to landing: after startDelay the ball lifts towards the camera while the
    // shadow fades and falls behind, the marble flies distance at a fixed pace, the ball drops back with
    // a bounce and the shadow returns to shadowHome. ball and shadow may be missing.
    struct UndoFlight {
        engine::Transform* ball = nullptr;
        engine::SpriteRenderer* shadow = nullptr;
        glm::vec3 shadowHome{0.0f};
        glm::vec3 landing{0.0f};
        float distance = 0.0f;
        float startDelay = 0.0f;
    };
    static engine::SequenceHandle Undo(engine::Transform& marble, const UndoFlight& flight,
                                       std::function<void()> onLanded);

    // Turns the ball about the axis in the board plane perpendicular to moved, by degreesPerUnit for each
    // unit moved, so that it seems to roll.
    static void Spin(engine::Transform& ball, const glm::vec3& moved, float degreesPerUnit);
};
