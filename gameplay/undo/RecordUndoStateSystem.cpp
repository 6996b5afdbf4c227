#include "gameplay/undo/RecordUndoStateSystem.hpp"

#include <utility>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

RecordUndoStateSystem::RecordUndoStateSystem(Contexts& contexts, SnapshotSource source)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ValidInput(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _source(std::move(source)),
      _moving(contexts.game().GetGroup(GameMatcher::Moving())) {}

// A swipe that fit no connection moved nothing, and one made while a struck marble still rolls could
// not be taken back to a resting board.
bool RecordUndoStateSystem::Filter(GameEntity* entity) {
    if (!entity->hasValidInput() || !entity->validInput().Value || _moving.count() != 1) {
        return false;
    }
    GameEntity* player = _contexts.game().controlledByPlayerEntity();
    return player != nullptr && player->isMoving();
}

void RecordUndoStateSystem::Execute(std::vector<GameEntity*>& entities) {
    GameStateContext& gameState = _contexts.gameState();
    auto stack = gameState.hasUndoStack() ? gameState.undoStack().Value
                                          : std::vector<std::vector<std::shared_ptr<IUndoState>>>{};
    stack.push_back(_source ? _source() : Snapshot{});
    // Replaced even though only appended to: listeners learn the new count from the replacement.
    gameState.ReplaceUndoStack(stack);
}
