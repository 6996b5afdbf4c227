/*
 * Switches a goal on and off through its sphere collider, whose enabled flag is the only record of
 * the state, so an undo state captures just that flag.
 */
#include "gameplay/marbles/GoalView.hpp"

#include "engine/physics/SphereCollider.hpp"
#include "gameplay/camera/RingEffect.hpp"
#include "gameplay/marbles/GoalUndoState.hpp"

void GoalView::Awake() {
    _collider = GetComponent<engine::SphereCollider>();
}

void GoalView::Activate() {
    if (_collider != nullptr) {
        _collider->enabled(true);
    }
}

void GoalView::Deactivate() {
    if (_collider != nullptr) {
        _collider->enabled(false);
    }
}

// Before Awake has found a collider, a goal counts as inactive.
bool GoalView::IsActive() const {
    return _collider != nullptr && _collider->enabled();
}

void GoalView::PlayEffect(const engine::Color& color) {
    if (Effect != nullptr) {
        Effect->Play(color);
    }
}

std::unique_ptr<IUndoState> GoalView::CreateUndoState() {
    return std::make_unique<GoalUndoState>(*this, IsActive());
}
