#pragma once

#include <memory>
#include <vector>

#include "engine/scene/World.hpp"
#include "gameplay/undo/RecordUndoStateSystem.hpp"
#include "model/gamestate/IUndoState.hpp"
#include "shell/assets/EngineWorld.hpp"

// A snapshot source that asks every active view of each given type in the running world for its undo
// state, type by type in the order given and in creation order within a type.
class SceneUndoSnapshot {
public:
    SceneUndoSnapshot() = delete;

    template <class... TViews>
    static RecordUndoStateSystem::SnapshotSource Of() {
        return []() {
            RecordUndoStateSystem::Snapshot snapshot;
            engine::World* world = EngineWorld::Get();
            if (world == nullptr) {
                return snapshot;
            }
            (Append<TViews>(*world, snapshot), ...);
            return snapshot;
        };
    }

private:
    template <class TView>
    static void Append(const engine::World& world, RecordUndoStateSystem::Snapshot& snapshot) {
        for (TView* view : world.FindObjectsOfType<TView>()) {
            snapshot.push_back(std::shared_ptr<IUndoState>(view->CreateUndoState()));
        }
    }
};
