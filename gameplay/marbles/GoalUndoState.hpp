#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "model/gamestate/IUndoState.hpp"

class GoalView;

// Whether a goal was free when a move began; applying it frees or closes the goal again at once.
class GoalUndoState : public IUndoState {
public:
    GoalUndoState(GoalView& goal, bool isEnabled);

    void ApplyUndo() override;

    bool isEnabled() const { return _isEnabled; }

private:
    engine::ObjectRef<GoalView> _goal;
    bool _isEnabled;
};
