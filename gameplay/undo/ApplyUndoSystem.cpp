#include "gameplay/undo/ApplyUndoSystem.hpp"

#include <memory>

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/IUndoState.hpp"

ApplyUndoSystem::ApplyUndoSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ApplyUndo(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void ApplyUndoSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    if (game.isLevelComplete() || game.isLevelFailed()) {
        engine::Logger::Get("ApplyUndoSystem").Info("The level is decided; undo ignored");
        return;
    }
    GameStateContext& gameState = _contexts.gameState();
    if (!gameState.hasUndoStack() || gameState.undoStack().Value.empty()) {
        return;
    }
    auto stack = gameState.undoStack().Value;
    const std::vector<std::shared_ptr<IUndoState>> snapshot = std::move(stack.back());
    stack.pop_back();
    gameState.ReplaceUndoStack(stack);

    // Every snapshot was taken as the player's marble left a level point, never from inside a goal, so
    // the undo takes it out of any goal it sank into since. Clearing that first keeps the other marbles,
    // which come to rest while they are put back, from reading "the player's marble sank and I am
    // outside a goal" as a lost level.
    if (GameEntity* player = game.controlledByPlayerEntity()) {
        player->isReachedGoal(false);
    }
    for (const std::shared_ptr<IUndoState>& state : snapshot) {
        if (state) {
            state->ApplyUndo();
        }
    }
}
