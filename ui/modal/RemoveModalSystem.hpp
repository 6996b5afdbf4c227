#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameTypes.hpp"

class Contexts;

// Takes the entities that stopped being modal off their category's stack, hides them and resumes the
// entity that is last afterwards.
class RemoveModalSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;
    RemoveModalSystem(Contexts& contexts, ModalCategory category);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ModalCategory _category;
};
