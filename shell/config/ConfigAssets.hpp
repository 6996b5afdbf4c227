#pragma once

#include <filesystem>
#include <memory>

#include "shell/config/ScriptableAppConfig.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/config/ScriptableSceneConfig.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "shell/config/ScriptableThemesConfig.hpp"
#include "shell/config/ScriptableViewConfig.hpp"
#include "shell/json/ConfigError.hpp"

// Every configuration asset of the game, loaded together at start-up. The Config context and the App
// Theme entities point into these objects, so they must outlive the contexts' use of them.
struct ConfigAssets {
    std::unique_ptr<ScriptableSceneConfig> SceneConfig;
    std::unique_ptr<ScriptableAppConfig> AppConfig;
    std::unique_ptr<ScriptableGameConfig> GameConfig;
    std::unique_ptr<ScriptableViewConfig> ViewConfig;
    std::unique_ptr<ScriptableThemesConfig> ThemesConfig;
    std::unique_ptr<ScriptableServiceConfig> ServiceConfig;

    // Reads assetsDir/config/{Scene,App,Game,View,Service}Config.json, the theme list
    // assetsDir/config/Themes.json with its themes in assetsDir/themes/, and points the game
    // configuration's remote source at the remote configuration service, whose default is the text
    // resource assetsDir/text/RemoteConfig.json. Throws ConfigError naming the file and the field of
    // the first problem; start-up cannot go on without every asset.
    static ConfigAssets Load(const std::filesystem::path& assetsDir);

    static std::filesystem::path RemoteConfigResource(const std::filesystem::path& assetsDir) {
        return assetsDir / "text" / "RemoteConfig.json";
    }
};
