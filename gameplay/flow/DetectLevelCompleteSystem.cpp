#include "gameplay/flow/DetectLevelCompleteSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameMatcher.hpp"

DetectLevelCompleteSystem::DetectLevelCompleteSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::ReachedGoal(), engine::GroupEvent::Added)),
      _contexts(contexts),
      _activeMarbles(contexts.game().GetGroup(engine::Matcher::AllOf({GameComponentsLookup::Marble})
                                                  .NoneOf({GameComponentsLookup::ReachedGoal}))),
      _blockers(contexts.game().GetGroup(engine::Matcher::AnyOf(
          {GameComponentsLookup::BlockLeveCompleteDetection, GameComponentsLookup::Moving}))) {}

bool DetectLevelCompleteSystem::Filter(GameEntity* entity) {
    GameEntity* player = _contexts.game().controlledByPlayerEntity();
    // A sink collected last frame may belong to a level that a request has torn down earlier in this
    // pass; that level has no outcome left to decide, and a flag set now would outlive its clean-up.
    return entity->isReachedGoal() && !entity->isDestroyed() && player != nullptr &&
           player->isReachedGoal() && !player->isDestroyed() && _blockers.count() == 0;
}

void DetectLevelCompleteSystem::Execute(std::vector<GameEntity*>& entities) {
    // With three marbles, of which the player's and one other are in, one is still counted here
    // and the level is lost.
    if (_activeMarbles.count() == 0) {
        _contexts.game().isLevelComplete(true);
    } else {
        _contexts.game().isLevelFailed(true);
    }
}
