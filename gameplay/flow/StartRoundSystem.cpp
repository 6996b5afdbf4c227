/*
 * Opens the round by setting its flag and then writing a StartLevel request, which
 * StartLevelSystem reacts to.
 */
#include "gameplay/flow/StartRoundSystem.hpp"

#include "gameplay/flow/LevelProgress.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

StartRoundSystem::StartRoundSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.gameState().CreateCollector(GameStateMatcher::StartRound(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool StartRoundSystem::Filter(GameStateEntity* entity) {
    // Once the flag is set, further StartRound requests are filtered out.
    return entity->isStartRound() && !_contexts.gameState().isRoundStarted();
}

void StartRoundSystem::Execute(std::vector<GameStateEntity*>& entities) {
    _contexts.gameState().isRoundStarted(true);
    // With no levels configured, a request for level 0 is still made.
    const int levelCount = LevelProgress::LevelCount(_contexts.config());
    _contexts.game().ReplaceStartLevel(LevelProgress::StoredHighestLevel(levelCount));
}
