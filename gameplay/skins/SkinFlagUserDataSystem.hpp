#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/game/GameEntity.hpp"
#include "services/userdata/UserDataSystem.hpp"

class Contexts;
class GameContext;

namespace engine {
class Matcher;
}  // namespace engine

// Keeps a flag of the skin entities as the list of ids of the skins that hold it. Ids stored for
// skins that no longer exist are ignored on load and kept on every rewrite.
class SkinFlagUserDataSystem : public UserDataSystem<GameEntity> {
public:
    using UserDataSystem::Execute;

protected:
    SkinFlagUserDataSystem(Contexts& contexts, const engine::Matcher& flag, std::string_view key);

    virtual bool flag(const GameEntity& skin) const = 0;
    virtual void flag(GameEntity& skin, bool value) = 0;

private:
    void Load() override;
    // Unlike the other user-data systems the write depends on which skins changed, so Execute
    // rewrites the stored list itself.
    void Save() override {}
    void Execute(std::vector<GameEntity*>& entities) override;

    GameContext& _game;
    std::string _key;
};
