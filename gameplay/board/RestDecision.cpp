/*
 * Judges a marble's travel and rest by plain tests that keep no state between calls.
 */
#include "gameplay/board/RestDecision.hpp"

RestDecision::AtEnd RestDecision::AtDistance(float distance, float length, bool decelerating,
                                             bool enteredGoal) {
    if (distance >= 0.0f && distance <= length) {
        return {Arrival::OnConnection, 0.0f};
    }
    // Tested before the goal, so a decelerating marble stops even if it entered one.
    if (decelerating) {
        return {Arrival::Stop, 0.0f};
    }
    // On a length of 4, both 4.3 and -0.3 give an overshoot of 0.3.
    const float overshoot = distance < 0.0f ? -distance : distance - length;
    return {enteredGoal ? Arrival::Sink : Arrival::PassPoint, overshoot};
}

bool RestDecision::Stops(bool moving, bool isUndo) {
    return moving || isUndo;
}

bool RestDecision::LosesLevel(const Resting& marble, bool playerSank) {
    return !marble.undoing && !marble.isPlayer && !marble.enteredGoal && playerSank;
}
