/*
 * Ties the App flag to its preference key; loading and saving come from FlagUserDataSystem, with
 * false used when nothing is stored.
 */
#include "services/userdata/AdsDisabledUserDataSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

AdsDisabledUserDataSystem::AdsDisabledUserDataSystem(Contexts& contexts)
    : FlagUserDataSystem(contexts.app(), AppMatcher::AdsDisabled(), PreferenceKeys::AdsDisabled, false,
                         &AppContext::areAdsDisabled, &AppContext::areAdsDisabled) {}
