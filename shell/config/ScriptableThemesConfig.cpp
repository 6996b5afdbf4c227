/*
 * Builds the theme list in two stages: the list file gives names, then each name is loaded as a
 * theme file of its own, in list order. Names and ids are separate things: the checks for
 * duplicates and for "Default" use the ids found inside the theme files, not the listed names.
 */
#include "shell/config/ScriptableThemesConfig.hpp"

#include <set>
#include <string>

#include "shell/json/ConfigJson.hpp"

std::unique_ptr<ScriptableThemesConfig> ScriptableThemesConfig::Load(const std::filesystem::path& file,
                                                                     const std::filesystem::path& themesDir) {
    const ConfigJson json = ConfigJson::ParseFile(file);
    // Asset names only, so that a listed name cannot point outside the themes folder.
    const std::vector<std::string> names = json.AssetNames("Themes");
    if (names.empty()) {
        json.Fail("Themes", "must list at least one theme");
    }
    auto config = std::make_unique<ScriptableThemesConfig>();
    std::set<std::string> ids;
    for (const std::string& name : names) {
        auto theme = AssetThemeConfig::Load(themesDir / (name + ".json"));
        // The Theme entities carry a primary index on the id.
        if (!ids.insert(theme->Id()).second) {
            json.Fail("Themes", "lists two themes with the id \"" + theme->Id() + "\"");
        }
        config->_themes.push_back(std::move(theme));
    }
    if (!ids.contains("Default")) {
        json.Fail("Themes", "must list a theme with the id \"Default\"");
    }
    return config;
}

// The pointers are borrowed and stay valid only while this object lives. Each call builds a new
// vector.
std::vector<IThemeConfig*> ScriptableThemesConfig::ThemeConfigs() const {
    std::vector<IThemeConfig*> themes;
    for (const auto& theme : _themes) {
        themes.push_back(theme.get());
    }
    return themes;
}
