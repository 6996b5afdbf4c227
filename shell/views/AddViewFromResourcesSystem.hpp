#pragma once

#include <string>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;
class IView;

// Builds or reuses the view that a request entity names, names it after its asset, places it under
// its parent and links it to the entity.
class AddViewFromResourcesSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;
    explicit AddViewFromResourcesSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    IView* FromPool(const std::string& assetName, IView* parent);

    Contexts& _contexts;
};
