#include "services/userdata/LanguageUserDataSystem.hpp"

#include "engine/platform/IPlatform.hpp"
#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

LanguageUserDataSystem::LanguageUserDataSystem(Contexts& contexts, engine::IPlatform& platform)
    : ValueUserDataSystem(contexts.app(), AppMatcher::Language(), AppComponentsLookup::Language,
                          PreferenceKeys::Language),
      _platform(platform) {}

void LanguageUserDataSystem::Load() {
    _context.SetLanguage(Store().HasKey(_key) ? Stored("") : _platform.SystemLanguage());
}

std::string LanguageUserDataSystem::value() const {
    return _context.language().Value;
}
