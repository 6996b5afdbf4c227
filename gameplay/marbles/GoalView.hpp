#pragma once

#include <memory>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"

namespace engine {
class SphereCollider;
}
class IUndoState;
class RingEffect;

// A goal: a trigger a marble sinks into. It takes one marble; entering switches it off.
class GoalView : public engine::Behaviour {
public:
    // Authored; a child of the goal.
    RingEffect* Effect = nullptr;

    void Activate();
    void Deactivate();
    bool IsActive() const;
    void PlayEffect(const engine::Color& color);
    std::unique_ptr<IUndoState> CreateUndoState();

protected:
    void Awake() override;

private:
    engine::SphereCollider* _collider = nullptr;
};
