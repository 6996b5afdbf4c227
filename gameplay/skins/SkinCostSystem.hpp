#pragma once

#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Keeps SkinCost of every skin type at the price of the next Money skin: BaseThemeCost plus
// ThemeCostIncrease for every unlocked Money skin beyond the first (the default skin).
class SkinCostSystem final : public engine::ReactiveSystem<GameEntity>, public engine::IInitializeSystem {
public:
    using ReactiveSystem::Execute;

    SkinCostSystem(Contexts& contexts, std::vector<SkinType> skinTypes);

    void Initialize() override { UpdateThemeCost(); }
    void UpdateThemeCost();

private:
    bool Filter(GameEntity*) override { return true; }
    void Execute(std::vector<GameEntity*>&) override { UpdateThemeCost(); }

    Contexts& _contexts;
    std::vector<SkinType> _skinTypes;
};
