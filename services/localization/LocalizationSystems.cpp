/*
 * Adds the system that handles the stored language, given the current platform, ahead of the one
 * that builds its texts.
 */
#include "services/localization/LocalizationSystems.hpp"

#include "engine/platform/Platform.hpp"
#include "services/localization/UpdateLocalizationSystem.hpp"
#include "services/userdata/LanguageUserDataSystem.hpp"

LocalizationSystems::LocalizationSystems(Contexts& contexts) {
    Emplace<LanguageUserDataSystem>(contexts, engine::Platform::Current());
    Emplace<UpdateLocalizationSystem>(contexts);
}
