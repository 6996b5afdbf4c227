/*
 * Checks the best score each time a score is set and replaces it only when beaten.
 */
#include "gameplay/flow/HighScoreSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

HighScoreSystem::HighScoreSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.gameState().CreateCollector(GameStateMatcher::Score(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool HighScoreSystem::Filter(GameStateEntity* entity) {
    return entity->hasScore();
}

void HighScoreSystem::Execute(std::vector<GameStateEntity*>& /*entities*/) {
    GameStateContext& gameState = _contexts.gameState();
    // Read from the context rather than the collected entities, so several changes in one run
    // compare just the latest score.
    const int score = gameState.score().Value;
    // Without a best score yet it stands at its stored default, 0.
    const int best = gameState.hasHighScore() ? gameState.highScore().Value : 0;
    // An equal score writes nothing, so the best score does not change.
    if (best < score) {
        gameState.ReplaceHighScore(score);
    }
}
