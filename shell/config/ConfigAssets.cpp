/*
 * Assembles the start-up configuration from one assets directory, asset by asset; if a later load
 * throws, the unique_ptrs already filled release their objects.
 */
#include "shell/config/ConfigAssets.hpp"

ConfigAssets ConfigAssets::Load(const std::filesystem::path& assetsDir) {
    const std::filesystem::path config = assetsDir / "config";
    ConfigAssets assets;
    assets.SceneConfig = ScriptableSceneConfig::Load(config / "SceneConfig.json");
    assets.AppConfig = ScriptableAppConfig::Load(config / "AppConfig.json");
    assets.GameConfig = ScriptableGameConfig::Load(config / "GameConfig.json");
    assets.ViewConfig = ScriptableViewConfig::Load(config / "ViewConfig.json");
    assets.ThemesConfig = ScriptableThemesConfig::Load(config / "Themes.json", assetsDir / "themes");
    assets.ServiceConfig = ScriptableServiceConfig::Load(config / "ServiceConfig.json");
    // Must follow the GameConfig load, because the pointer is null until then.
    assets.GameConfig->RemoteConfigSource(ScriptableGameConfig::RemoteConfigServiceSource());
    return assets;
}
