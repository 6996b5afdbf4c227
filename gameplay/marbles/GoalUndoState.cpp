/*
 * Frees or closes a goal again according to the state stored at construction, and does nothing if
 * the goal is gone.
 */
#include "gameplay/marbles/GoalUndoState.hpp"

#include "gameplay/marbles/GoalView.hpp"

GoalUndoState::GoalUndoState(GoalView& goal, bool isEnabled) : _goal(goal), _isEnabled(isEnabled) {}

void GoalUndoState::ApplyUndo() {
    GoalView* goal = _goal.get();
    if (goal == nullptr) {
        return;
    }
    if (_isEnabled) {
        goal->Activate();
    } else {
        goal->Deactivate();
    }
}
