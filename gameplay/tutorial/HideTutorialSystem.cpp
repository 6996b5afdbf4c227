/*
 * Turns each batch of newly added Input entities into at most one completion: it sets the savegame
 * flag, then reports the level's value to tracking.
 */
#include "gameplay/tutorial/HideTutorialSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/input/InputMatcher.hpp"
#include "services/tracking/TrackingService.hpp"
#include "services/userdata/SavegameService.hpp"

HideTutorialSystem::HideTutorialSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input().CreateCollector(InputMatcher::Input(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void HideTutorialSystem::Execute(std::vector<InputEntity*>&) {
    const GameContext& game = _contexts.game();
    // Once the flag is set, later swipes end here; a level value of 0 returns too, while 1 goes
    // on.
    if (SavegameService::TutorialComplete() || !game.hasCurrentLevel() || game.currentLevel().Value <= 0) {
        return;
    }
    SavegameService::TutorialComplete(true);
    TrackingService::Instance->TrackTutorialComplete(game.currentLevel().Value);
}
