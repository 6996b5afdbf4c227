#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/ObjectRef.hpp"
#include "model/gamestate/IUndoState.hpp"

class LevelPointWalkerView;

// Where a marble was when a move began, whether its collider was on and whether it had entered a goal.
// Applying it flies the marble back; a marble that died since is left alone.
class LevelPointWalkerUndoState : public IUndoState {
public:
    LevelPointWalkerUndoState(LevelPointWalkerView& levelPoint, const glm::vec3& position, bool isActive,
                              bool reachedGoal);

    void ApplyUndo() override;

    const glm::vec3& position() const { return _position; }
    bool isActive() const { return _isActive; }
    bool reachedGoal() const { return _reachedGoal; }

private:
    engine::ObjectRef<LevelPointWalkerView> _levelPoint;
    glm::vec3 _position;
    bool _isActive;
    bool _reachedGoal;
};
