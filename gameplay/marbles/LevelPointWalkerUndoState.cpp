/*
 * Hands the stored position, collider state and goal flag back to the marble in a single Undo
 * call.
 */
#include "gameplay/marbles/LevelPointWalkerUndoState.hpp"

#include "gameplay/marbles/LevelPointWalkerView.hpp"

LevelPointWalkerUndoState::LevelPointWalkerUndoState(LevelPointWalkerView& levelPoint,
                                                     const glm::vec3& position, bool isActive,
                                                     bool reachedGoal)
    : _levelPoint(levelPoint), _position(position), _isActive(isActive), _reachedGoal(reachedGoal) {}

void LevelPointWalkerUndoState::ApplyUndo() {
    // The reference is resolved only now, since the marble may have died after the move began.
    if (LevelPointWalkerView* marble = _levelPoint.get()) {
        marble->Undo(_position, _isActive, _reachedGoal);
    }
}
