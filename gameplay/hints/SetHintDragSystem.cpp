#include "gameplay/hints/SetHintDragSystem.hpp"

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"

namespace {

// The hand lies in front of the marbles, which roll at z -0.18.
constexpr float HandZ = -0.5f;

// Where the player swipes from next: where the marble rests, or, while it flies back after an undo,
// where that undo puts it to rest (the flight starts where the marble was). None once it is in a goal,
// from where there is no next swipe.
std::optional<glm::vec3> AnchorOf(IView& view) {
    auto* marble = dynamic_cast<LevelPointWalkerView*>(&view);
    if (marble == nullptr) {
        return view.sceneObject().transform().position();
    }
    if (const std::optional<glm::vec3> landing = marble->UndoLanding()) {
        return landing;
    }
    if (marble->ReachedGoal) {
        return std::nullopt;
    }
    return marble->transform().position();
}

}  // namespace

SetHintDragSystem::SetHintDragSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector({{GameMatcher::Hint(), engine::GroupEvent::Added},
                                           {GameMatcher::LevelComplete(), engine::GroupEvent::Added},
                                           {GameMatcher::Moving(), engine::GroupEvent::Removed}})),
      _contexts(contexts),
      _moving(contexts.game().GetGroup(GameMatcher::Moving())) {}

bool SetHintDragSystem::Filter(GameEntity*) {
    return true;
}

void SetHintDragSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = _contexts.game();
    if (game.isLevelComplete()) {
        if (game.hasTutorialDrag()) {
            game.RemoveTutorialDrag();
        }
        return;
    }
    // The hint may have been suspended again since it changed in this pass. The next swipe waits for
    // the whole board to rest: a swipe while a struck marble still rolls is no move of the solution.
    GameEntity* player = game.controlledByPlayerEntity();
    if (!game.hasHint() || _moving.count() != 0 || player == nullptr || !player->hasView() ||
        player->view().Value == nullptr) {
        return;
    }
    std::optional<glm::vec3> anchor = AnchorOf(*player->view().Value);
    if (!anchor) {
        return;
    }
    anchor->z = HandZ;
    const glm::ivec2 direction = DirectionExtensions::GetDirection(game.hint().Value);
    // A swipe that moved nothing leaves the drag as it was; replacing it would restart the hand's loop.
    if (game.hasTutorialDrag() && game.tutorialDrag().Direction == direction &&
        game.tutorialDrag().Anchor == *anchor) {
        return;
    }
    game.ReplaceTutorialDrag(direction, *anchor);
}
