#include "gameplay/hints/HintMissMatchSolverSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

HintMissMatchSolverSystem::HintMissMatchSolverSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.gameState().CreateCollector(GameStateMatcher::UndoStack(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool HintMissMatchSolverSystem::Filter(GameStateEntity* entity) {
    const GameContext& game = _contexts.game();
    return entity->hasUndoStack() && game.hasHintMissMatch() && game.hasHintDirections();
}

void HintMissMatchSolverSystem::Execute(std::vector<GameStateEntity*>&) {
    GameContext& game = _contexts.game();
    const std::size_t moves = _contexts.gameState().undoStack().Value.size();
    const auto& directions = game.hintDirections().Value;
    // The marker never exceeds the solution's length, so below it the element exists; the bound is
    // checked anyway because the solution is replaced with each level.
    if (moves >= static_cast<std::size_t>(game.hintMissMatch().Value) || moves >= directions.size()) {
        return;
    }
    game.isShowHint(true);
    game.RemoveHintMissMatch();
    game.ReplaceHint(directions[moves]);
}
