/*
 * Gives the base class a way to read and write the unlocked flag of a skin entity through two
 * small overrides.
 */
#pragma once

#include "gameplay/skins/SkinFlagUserDataSystem.hpp"

// Keeps which skins are unlocked, under "Game.Skin.Unlocked".
class SkinUnlockedUserDataSystem final : public SkinFlagUserDataSystem {
public:
    explicit SkinUnlockedUserDataSystem(Contexts& contexts);

private:
    bool flag(const GameEntity& skin) const override { return skin.isSkinUnlocked(); }
    void flag(GameEntity& skin, bool value) override { skin.isSkinUnlocked(value); }
};
