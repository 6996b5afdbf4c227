/*
 * Hands the base class the SkinSeen matcher and the preference key for that flag.
 */
#include "gameplay/skins/SkinSeenUserDataSystem.hpp"

#include "model/game/GameMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"

SkinSeenUserDataSystem::SkinSeenUserDataSystem(Contexts& contexts)
    : SkinFlagUserDataSystem(contexts, GameMatcher::SkinSeen(), PreferenceKeys::SkinSeen) {}
