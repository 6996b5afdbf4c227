/*
 * Keeps a goal's state in two components: the collider's enabled flag says whether the goal is
 * free, the rim renderer's flag whether it shows a held marble. Closing and filling are separate
 * calls, so a goal can be closed before its rim appears; activating reverts both.
 */
#include "gameplay/marbles/GoalView.hpp"

#include "engine/physics/SphereCollider.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/camera/RingEffect.hpp"
#include "gameplay/marbles/GoalUndoState.hpp"

void GoalView::Awake() {
    _collider = GetComponent<engine::SphereCollider>();
}

void GoalView::Activate() {
    if (_collider != nullptr) {
        _collider->enabled(true);
    }
    // The cached picture is invalidated only when a visible rim goes, so activating an empty goal
    // costs no redraw.
    if (FilledRim != nullptr && FilledRim->enabled()) {
        FilledRim->enabled(false);
        engine::CachedLayerRenderer::InvalidateAllAround(world(), *FilledRim);
    }
}

void GoalView::Deactivate() {
    if (_collider != nullptr) {
        _collider->enabled(false);
    }
}

bool GoalView::IsActive() const {
    // False until Awake has found the collider, and for a goal without one.
    return _collider != nullptr && _collider->enabled();
}

void GoalView::PlayEffect(const engine::Color& color) {
    if (Effect != nullptr) {
        Effect->Play(color);
    }
}

void GoalView::Fill(const engine::Color& color) {
    if (FilledRim == nullptr) {
        return;
    }
    FilledRim->color(engine::Color(color.r, color.g, color.b, 1.0f));
    FilledRim->enabled(true);
    // The lip is part of the still board's picture, which a change of colour alone does not redraw; only
    // the lip's own pixels are drawn again.
    engine::CachedLayerRenderer::InvalidateAllAround(world(), *FilledRim);
}

bool GoalView::IsFilled() const {
    return FilledRim != nullptr && FilledRim->enabled();
}

std::unique_ptr<IUndoState> GoalView::CreateUndoState() {
    return std::make_unique<GoalUndoState>(*this, IsActive());
}
