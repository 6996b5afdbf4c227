#pragma once

#include <memory>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"

namespace engine {
class MeshRenderer;
class SphereCollider;
}  // namespace engine
class IUndoState;
class RingEffect;

// A goal: a trigger a marble sinks into. It takes one marble; entering switches it off. A goal that holds
// a marble shows it by a lip in the marble's colour around its hole, which a marble resting on top leaves
// in sight.
class GoalView : public engine::Behaviour {
public:
    // Authored; children of the goal. The filled lip lies on the still board and is off while the goal is
    // empty.
    RingEffect* Effect = nullptr;
    engine::MeshRenderer* FilledRim = nullptr;

    // A goal made active again (by undo) is empty: its filled lip goes.
    void Activate();
    void Deactivate();
    bool IsActive() const;
    void PlayEffect(const engine::Color& color);
    // Shows the filled lip in the colour of the marble the goal now holds.
    void Fill(const engine::Color& color);
    bool IsFilled() const;
    std::unique_ptr<IUndoState> CreateUndoState();

protected:
    void Awake() override;

private:
    engine::SphereCollider* _collider = nullptr;
};
