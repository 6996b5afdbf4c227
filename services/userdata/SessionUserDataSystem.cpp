/*
 * Sets the first-session flag when its key is missing and stores 0 under that key on saving. Load
 * asks only whether the key exists, so the number itself carries no meaning.
 */
#include "services/userdata/SessionUserDataSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

SessionUserDataSystem::SessionUserDataSystem(Contexts& contexts)
    : FlagUserDataSystem(contexts.app(), AppMatcher::FirstSession(), PreferenceKeys::FirstSession, false,
                         &AppContext::isFirstSession, &AppContext::isFirstSession) {}

void SessionUserDataSystem::Load() {
    _context.isFirstSession(!Store().HasKey(_key));
}

void SessionUserDataSystem::Save() {
    Store().SetInt(_key, 0);
}
