/*
 * Binds the app context's vibration flag to its preference key, passing true as the default and
 * leaving loading and saving to the base class.
 */
#include "services/userdata/VibrationUserDataSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

VibrationUserDataSystem::VibrationUserDataSystem(Contexts& contexts)
    : FlagUserDataSystem(contexts.app(), AppMatcher::VibrationEnabled(), PreferenceKeys::VibrationEnabled,
                         true, &AppContext::isVibrationEnabled, &AppContext::isVibrationEnabled) {}
