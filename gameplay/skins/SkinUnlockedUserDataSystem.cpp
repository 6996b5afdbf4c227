/*
 * Hands the base class the SkinUnlocked matcher and the preference key for that flag.
 */
#include "gameplay/skins/SkinUnlockedUserDataSystem.hpp"

#include "model/game/GameMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"

SkinUnlockedUserDataSystem::SkinUnlockedUserDataSystem(Contexts& contexts)
    : SkinFlagUserDataSystem(contexts, GameMatcher::SkinUnlocked(), PreferenceKeys::SkinUnlocked) {}
