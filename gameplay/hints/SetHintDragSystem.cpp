#include "gameplay/hints/SetHintDragSystem.hpp"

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

// Where the marble is, or, while it flies back after an undo, where that undo puts it to rest: the
// flight starts where the marble was, which is not where the player swipes from next.
glm::vec3 AnchorOf(IView& view) {
    if (auto* marble = dynamic_cast<LevelPointWalkerView*>(&view)) {
        if (const std::optional<glm::vec3> landing = marble->UndoLanding()) {
            return *landing;
        }
    }
    return view.sceneObject().transform().position();
}

}  // namespace

SetHintDragSystem::SetHintDragSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game().CreateCollector({{GameMatcher::Hint(), engine::GroupEvent::Added},
                                           {GameMatcher::LevelComplete(), engine::GroupEvent::Added}})),
      _contexts(contexts) {}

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
    // The hint may have been suspended again since it changed in this pass.
    GameEntity* player = game.controlledByPlayerEntity();
    if (!game.hasHint() || player == nullptr || !player->hasView() || player->view().Value == nullptr) {
        return;
    }
    glm::vec3 anchor = AnchorOf(*player->view().Value);
    anchor.z = HandZ;
    game.ReplaceTutorialDrag(DirectionExtensions::GetDirection(game.hint().Value), anchor);
}
