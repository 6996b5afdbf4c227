#pragma once

#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

class Contexts;

// Keeps an UnseenThemes entity for every skin type that has fewer seen skins than unlocked ones:
// some unlocked skin was never applied. It compares counts, not skins.
class UnseenSkinsSystem final : public engine::ReactiveSystem<GameEntity>, public engine::IInitializeSystem {
public:
    using ReactiveSystem::Execute;

    UnseenSkinsSystem(Contexts& contexts, std::vector<SkinType> skinTypes);

    void Initialize() override { UpdateUnseenThemes(); }
    void UpdateUnseenThemes();

private:
    bool Filter(GameEntity*) override { return true; }
    void Execute(std::vector<GameEntity*>&) override { UpdateUnseenThemes(); }

    Contexts& _contexts;
    std::vector<SkinType> _skinTypes;
};
