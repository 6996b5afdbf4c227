#include "gameplay/hints/HintMissMatchCheckSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

HintMissMatchCheckSystem::HintMissMatchCheckSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ValidInput(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool HintMissMatchCheckSystem::Filter(GameEntity* entity) {
    return entity->hasValidInput() && entity->hasHintDirection() && _contexts.game().hasHintDirections();
}

void HintMissMatchCheckSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    const GameStateContext& gameState = _contexts.gameState();
    const std::size_t length = game.hintDirections().Value.size();
    // A move that started rolling was recorded in the frame before, so it is counted here.
    const std::size_t moves = gameState.hasUndoStack() ? gameState.undoStack().Value.size() : 0;
    for (GameEntity* request : entities) {
        // With nothing recorded there is nothing to take back, and a suspension could never be lifted:
        // a swipe that moved nothing on the untouched board leaves the hint showing.
        if (moves > 0 && moves <= length && game.hasHint() &&
            game.hint().Value != request->hintDirection().Value) {
            game.ReplaceHintMissMatch(static_cast<int>(moves));
            game.RemoveHint();
        }
        request->isDestroyed(true);
    }
}
