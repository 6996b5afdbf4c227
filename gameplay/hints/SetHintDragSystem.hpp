#pragma once

#include <vector>

#include "engine/ecs/Group.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// What the hand shows: the shown direction from where the player's marble rests, taken when the hint
// changes or, after a move, once the board has come to rest; or nothing once the level is complete.
class SetHintDragSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    explicit SetHintDragSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
    engine::Group<GameEntity>& _moving;
};
