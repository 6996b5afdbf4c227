#pragma once

#include <string>
#include <vector>

#include "model/game/GameEntity.hpp"
#include "model/game/GameTypes.hpp"
#include "services/userdata/UserDataSystem.hpp"

class Contexts;
class GameContext;

// Keeps the selected skin of every skin type under "Game.Skin.Selected." + the type's name. At load
// a stored id wins whenever its skin exists and is not Disabled, unlocked or not; otherwise the first
// unlocked skin of the type, in creation order, is selected.
class SelectedSkinUserDataSystem final : public UserDataSystem<GameEntity> {
public:
    using UserDataSystem::Execute;

    SelectedSkinUserDataSystem(Contexts& contexts, std::vector<SkinType> skinTypes);

    static std::string Key(SkinType type);

private:
    void Load() override;
    void Save() override {}
    // Each collected selection is stored under the key of its own type.
    void Execute(std::vector<GameEntity*>& entities) override;
    bool Filter(GameEntity* entity) override { return entity->hasSkinSelected(); }

    std::string FirstUnlockedSkinId(SkinType type) const;

    GameContext& _game;
    std::vector<SkinType> _skinTypes;
};
