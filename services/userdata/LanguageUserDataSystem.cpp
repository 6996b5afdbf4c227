/*
 * Chooses the language at load, from the store if its name is known and otherwise from the
 * platform, and gives the current one back through value. Every path through Load sets the
 * component.
 */
#include "services/userdata/LanguageUserDataSystem.hpp"

#include <optional>

#include "engine/log/Logger.hpp"
#include "engine/platform/IPlatform.hpp"
#include "engine/platform/LanguageNames.hpp"
#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

LanguageUserDataSystem::LanguageUserDataSystem(Contexts& contexts, engine::IPlatform& platform)
    : ValueUserDataSystem(contexts.app(), AppMatcher::Language(), AppComponentsLookup::Language,
                          PreferenceKeys::Language),
      _platform(platform) {}

void LanguageUserDataSystem::Load() {
    // The name also picks the text resource, so only the known names are taken from the store.
    if (Store().HasKey(_key)) {
        const std::string stored = Stored("");
        // The name returned by the lookup is set, not the stored text.
        if (const std::optional<std::string> known = engine::LanguageNames::Find(stored)) {
            _context.SetLanguage(*known);
            return;
        }
        const std::string system = SystemLanguage();
        engine::Logger::Get("LanguageUserDataSystem")
            .Warn("Stored language \"" + stored + "\" is not a known language; using the system language " +
                  system);
        // Only the context is set here; this method does not write the replacement to the store
        // itself.
        _context.SetLanguage(system);
        return;
    }
    _context.SetLanguage(SystemLanguage());
}

// The platform's name passes the same lookup as a stored one, and a name it does not find becomes
// "Unknown".
std::string LanguageUserDataSystem::SystemLanguage() const {
    return engine::LanguageNames::Find(_platform.SystemLanguage()).value_or("Unknown");
}

std::string LanguageUserDataSystem::value() const {
    return _context.language().Value;
}
