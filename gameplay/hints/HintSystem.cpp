/*
 * Keeps the shown direction in step with the undo stack by using the stack's size as an index into
 * the solution.
 */
#include "gameplay/hints/HintSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

HintSystem::HintSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.gameState().CreateCollector(GameStateMatcher::UndoStack(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool HintSystem::Filter(GameStateEntity*) {
    const GameContext& game = _contexts.game();
    // A pending mismatch keeps the hint suspended until HintMissMatchSolverSystem clears the
    // marker.
    return game.isShowHint() && game.hasHintDirections() && !game.hasHintMissMatch();
}

void HintSystem::Execute(std::vector<GameStateEntity*>&) {
    GameContext& game = _contexts.game();
    const GameStateContext& gameState = _contexts.gameState();
    const std::size_t moves = gameState.hasUndoStack() ? gameState.undoStack().Value.size() : 0;
    const auto& directions = game.hintDirections().Value;
    // After 2 recorded moves directions[2] is shown, and an undo back to 1 shows directions[1].
    if (moves < directions.size()) {
        game.ReplaceHint(directions[moves]);
    }
}
