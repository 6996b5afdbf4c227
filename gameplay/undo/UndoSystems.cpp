/*
 * Registers recording before applying, so an undo requested in the same frame as a swipe pops that
 * swipe's own snapshot.
 */
#include "gameplay/undo/UndoSystems.hpp"

#include <utility>

#include "gameplay/undo/ApplyUndoSystem.hpp"

UndoSystems::UndoSystems(Contexts& contexts, RecordUndoStateSystem::SnapshotSource source)
    : Feature("UndoSystems") {
    Emplace<RecordUndoStateSystem>(contexts, std::move(source));
    Emplace<ApplyUndoSystem>(contexts);
}
