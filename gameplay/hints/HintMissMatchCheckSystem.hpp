#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Compares each swipe of the player's marble with the shown direction; one against it suspends the
// hint, remembering the stack size that undo must go below. It is the last reader of the swipe's request
// entity and ends it.
class HintMissMatchCheckSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit HintMissMatchCheckSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
};
