#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "shell/config/AssetThemeConfig.hpp"
#include "shell/config/SearchableConfigAsset.hpp"
#include "shell/json/ConfigError.hpp"

// The ordered list of themes, read from a list file that names each theme's file. It owns the themes
// for the whole run; the App Theme entities and the current ThemeConfig point at them.
class ScriptableThemesConfig final : public SearchableConfigAsset {
public:
    // The list file holds {"Themes": ["Default", "Dark"]}: each name is a file themesDir/<name>.json.
    // Throws ConfigError naming the file and the field when the list or a theme is missing or
    // malformed, when two themes share an id, or when none has the id "Default" (the fallback choice).
    static std::unique_ptr<ScriptableThemesConfig> Load(const std::filesystem::path& file,
                                                        const std::filesystem::path& themesDir);

    const std::vector<std::unique_ptr<AssetThemeConfig>>& Themes() const { return _themes; }
    // The same themes through their interface, in list order, for the App Theme entities.
    std::vector<IThemeConfig*> ThemeConfigs() const;

private:
    std::vector<std::unique_ptr<AssetThemeConfig>> _themes;
};
