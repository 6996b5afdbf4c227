/*
 * Supplies the flag, key and default; the accessor named twice is an overload pair, resolved by
 * the Getter and Setter parameter types.
 */
#include "services/userdata/AppRatingUserDataSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

AppRatingUserDataSystem::AppRatingUserDataSystem(Contexts& contexts)
    : FlagUserDataSystem(contexts.app(), AppMatcher::AppRated(), PreferenceKeys::AppRated, false,
                         &AppContext::isAppRated, &AppContext::isAppRated) {}
