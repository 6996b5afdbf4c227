#include "gameplay/theme/ThemeUserDataSystem.hpp"

#include "engine/log/Logger.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/config/ConfigComponentsLookup.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/theme/IThemeConfig.hpp"

ThemeUserDataSystem::ThemeUserDataSystem(Contexts& contexts)
    : ValueUserDataSystem(contexts.config(), ConfigMatcher::ThemeConfig(),
                          ConfigComponentsLookup::ThemeConfig, Key),
      _app(contexts.app()) {}

std::string ThemeUserDataSystem::CurrentThemeId() {
    return engine::Preferences::Current().GetString(Key, DefaultThemeId);
}

void ThemeUserDataSystem::Load() {
    AppEntity* theme = ContextsExtensions::GetEntityWithTheme(_app, CurrentThemeId());
    if (theme == nullptr) {
        theme = ContextsExtensions::GetEntityWithTheme(_app, std::string(DefaultThemeId));
    }
    if (theme == nullptr) {
        // Views then keep the look they were built with; nothing stores a theme until one is chosen.
        engine::Logger::Get("ThemeUserDataSystem").Error("No theme with id \"Default\" is configured");
        return;
    }
    // Set, not replaced: nothing sets the active theme before this step.
    _context.SetThemeConfig(theme->theme().Value);
}

std::string ThemeUserDataSystem::value() const {
    const IThemeConfig* theme = _context.themeConfig().value;
    return theme != nullptr ? theme->Id() : std::string(DefaultThemeId);
}
