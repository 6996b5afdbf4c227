#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameTypes.hpp"

class Contexts;

// Puts the modal entities of one category on their stack: the last of a frame's additions is shown and
// becomes the top, everything below it is suspended.
class AddModalSystem final : public engine::ReactiveSystem<GameEntity>, public engine::IInitializeSystem {
public:
    using ReactiveSystem::Execute;
    AddModalSystem(Contexts& contexts, ModalCategory category);

    void Initialize() override;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ModalCategory _category;
};
