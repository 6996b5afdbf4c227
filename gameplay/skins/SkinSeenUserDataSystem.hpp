#pragma once

#include "gameplay/skins/SkinFlagUserDataSystem.hpp"

// Keeps which skins the player has seen, under "Game.Skin.Seen".
class SkinSeenUserDataSystem final : public SkinFlagUserDataSystem {
public:
    explicit SkinSeenUserDataSystem(Contexts& contexts);

private:
    bool flag(const GameEntity& skin) const override { return skin.isSkinSeen(); }
    void flag(GameEntity& skin, bool value) override { skin.isSkinSeen(value); }
};
