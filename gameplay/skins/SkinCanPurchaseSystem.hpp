#pragma once

#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// On every change of the coin balance, keeps a CanPurchaseTheme entity for every skin type that has a
// locked Money skin and a price the balance covers. A price change alone waits for the next balance
// change.
class SkinCanPurchaseSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    using ReactiveSystem::Execute;

    SkinCanPurchaseSystem(Contexts& contexts, std::vector<SkinType> skinTypes);

private:
    bool Filter(GameEntity* entity) override { return entity->hasCurrency(); }
    void Execute(std::vector<GameEntity*>& entities) override;

    Contexts& _contexts;
    std::vector<SkinType> _skinTypes;
};
