/*
 * Hides a new level's still pieces in Awake, sorts them by sorting order and switches one order
 * back on per Update, then disables itself. The static switch is read only in Awake, so changing
 * it leaves boards already coming in as they are.
 */
#include "gameplay/level/BoardBuildUp.hpp"

#include <algorithm>

#include "engine/process/ProcessState.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/camera/BoardLook.hpp"

namespace {
bool& Spread() {
    static bool spread = false;
    return spread;
}

[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "BoardBuildUp", [] { BoardBuildUp::SpreadOverFrames(false); });
}  // namespace

bool BoardBuildUp::SpreadOverFrames() {
    return Spread();
}

void BoardBuildUp::SpreadOverFrames(bool value) {
    Spread() = value;
}

void BoardBuildUp::Awake() {
    if (!Spread()) {
        enabled(false);
        return;
    }
    // Renderers already disabled are not collected, or the build-up would switch on pieces that
    // were meant to stay hidden.
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->gameObject().layer() == BoardLook::StaticLayer && renderer->enabled()) {
            _waiting.push_back(renderer);
            renderer->enabled(false);
        }
    }
    std::stable_sort(_waiting.begin(), _waiting.end(),
                     [](const auto& a, const auto& b) { return a->sortingOrder() < b->sortingOrder(); });
    // The lowest pieces show with the level, the rest in the frames after it.
    Update();
}

void BoardBuildUp::Update() {
    // Also ends the run at once when Awake found nothing to hide, before order() could index an
    // empty list.
    if (_next >= _waiting.size()) {
        _waiting.clear();
        enabled(false);
        return;
    }
    // A piece taken away meanwhile is passed over.
    const auto order = [this](std::size_t i) {
        engine::MeshRenderer* renderer = _waiting[i].get();
        return renderer != nullptr ? renderer->sortingOrder() : 0;
    };
    const int shown = order(_next);
    // Equal orders are neighbours after the sort: -50, -50, -40 shows two pieces now and one in
    // the next frame.
    for (; _next < _waiting.size() && order(_next) == shown; ++_next) {
        if (engine::MeshRenderer* renderer = _waiting[_next].get()) {
            renderer->enabled(true);
        }
    }
}
