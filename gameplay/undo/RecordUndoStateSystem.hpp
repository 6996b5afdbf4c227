#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/IUndoState.hpp"

class Contexts;

// Records one snapshot of the level for every swipe that set the player's marble rolling while no
// other marble moves. It runs after the frame's events, before any physics step, so the snapshot holds
// the marble at the point it leaves.
class RecordUndoStateSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using Snapshot = std::vector<std::shared_ptr<IUndoState>>;
    // The states of the level's objects in the order they are put back: marbles first, then goals.
    using SnapshotSource = std::function<Snapshot()>;

    RecordUndoStateSystem(Contexts& contexts, SnapshotSource source);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    SnapshotSource _source;
    engine::Group<GameEntity>& _moving;
};
